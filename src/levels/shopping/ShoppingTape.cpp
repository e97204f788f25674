// Three times the tape is dragged from its place onto the girl.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "levels/kit/Anim.h"
#include "levels/shopping/GamePlaySceneShopping.h"

using namespace engine;
using namespace engine::actions;
using namespace shopping;

namespace {
// Where the second and third measurements start.
constexpr Vec2 kNextTapeStart{485, 337};
}  // namespace

void GamePlaySceneShopping::setUpTapes() {
    // One tape, measured with three times.
    Node* tape = root_->find("tape");
    // Three tasks share one node, and each captures its own round number. Whatever changes the
    // node, such as its position, visibility or running actions, therefore holds for all three
    // rounds.
    for (int i = 0; i < 3; ++i)
        tapes_[i] = DragTask({.node = tape,
                              .target = dummyGirl_,
                              .stopsTrail = true,
                              .home = {},
                              .picked = [this, i] { grabTape(i); },
                              .dropped = [this, i] { measure(i); },
                              .sentBack = [this, i] {
                                  // Touch is locked for the way home: 0.2 s of gliding and 0.2 s
                                  // of rest, so about 0.4 s before the final call unlocks it.
                                  music_.disableSceneTouch();
                                  hideHint();
                                  Node* tape = tapes_[i].node();
                                  LevelScene::sendBack(tape, tapes_[i].home(), timing::kHomeSec, timing::kRestSec,
                                                       call([this, tape] {
                                                           // grabTape stopped the pulse, so it has to be
                                                           // started anew to invite the next try.
                                                           music_.scaleUpDown(tape, 0.3, 1.1f, 1.0f);
                                                           music_.enableSceneTouch();
                                                       }));
                              }});
}

// Call this once the tape lies in its starting place. The tasks were built with an empty home, and
// the real one is read from the node here.
void GamePlaySceneShopping::startMeasuring() {
    tapes_[0].arm();
    music_.scaleUpDown(tapes_[0].node(), 0.3, 1.1f, 1.0f);
    // As the node is shared, all three tasks get the same home. A tape let go in round two or
    // three also returns here, although those rounds begin at kNextTapeStart.
    for (DragTask& tape : tapes_) tape.setHome(tape.node()->position());
}

void GamePlaySceneShopping::grabTape(int i) {
    music_.playEffect("sounds/selection.mp3");
    Node* tape = tapes_[i].node();
    tape->setVisible(true);
    // Ends the pulse, which would otherwise keep scaling the tape in the hand.
    tape->stopAllActions();
    measureIndex_ = i;
    showHint(tapeHintPoint_[i]);
}

void GamePlaySceneShopping::measure(int i) {
    hideHint();
    // The measuring animation takes over from the tape, which stays hidden until measurementDone
    // offers the next round.
    tapes_[i].node()->setVisible(false);
    // Animations count from 1: round 0 plays "measure1" and round 2 plays "measure3".
    runAction(seq(anim(rootTimeline_, "measure" + std::to_string(i + 1)),
                  sound("sounds/shopping/measurement-done.mp3"),  //
                  wait(timing::kMeasureSec), call([this, i] { measurementDone(i); })));
}

void GamePlaySceneShopping::measurementDone(int i) {
    // Rounds 0 and 1 each offer the next tape, so i + 1 is at most 2 and stays inside the array.
    // Round 2 falls through to the cloth.
    if (i < 2) {
        playVoice();
        Node* tape = tapes_[i + 1].node();
        tape->setVisible(true);
        playBurst();
        tapes_[i + 1].arm();
        tape->setPosition(kNextTapeStart);
        music_.scaleUpDown(tape, 0.3, 1.1f, 1.0f);
        return;
    }
    using timing::kMeasuredBeatSec;
    // Three beats of 1.0 s put the chalk on offer 3 s later. Arming the first chalk tap starts the
    // chain of strokes, in which each stroke arms the next.
    runAction(seq(reward(), voice(),                                                //
                  wait(kMeasuredBeatSec), anim(rootTimeline_, "measureMentdone"),  //
                  wait(kMeasuredBeatSec), anim(rootTimeline_, "shirtClothCome"),   //
                  wait(kMeasuredBeatSec), anim(rootTimeline_, "chalkAni1", true),
                  call([this] { chalkTaps_[0].arm(); })));
}
