// Three times the tape is dragged from its place onto the girl.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Shown.h"
#include "levels/shopping/GamePlaySceneShopping.h"

using namespace engine;
using namespace engine::actions;

namespace {
// Where the second and third measurements start.
constexpr Vec2 kNextTapeStart{485, 337};
}  // namespace

void GamePlaySceneShopping::startMeasuring() {
    tapeArmed_[0] = true;
    music_.scaleUpDown(tape_[0], 0.3, 1.1f, 1.0f);
    for (int i = 0; i < 3; ++i) tapeHome_[i] = tape_[i]->position();
}

bool GamePlaySceneShopping::grabTape(Vec2 point) {
    for (int i = 0; i < 3; ++i) {
        if (!touchHits(tape_[i], point) || !tapeArmed_[i]) continue;
        music_.playEffect("sounds/selection.mp3");
        tape_[i]->setVisible(true);
        tape_[i]->stopAllActions();
        measureIndex_ = i;
        tapeDragging_[i] = true;
        showHint(tapeHintPoint_[i]);
        return true;
    }
    return false;
}

void GamePlaySceneShopping::dragTape(Vec2 point) {
    const int i = measureIndex_;
    if (!tapeArmed_[i] || !tapeDragging_[i]) return;
    tape_[i]->setPosition(point);
    frame_.trail()->stop();
    if (!tape_[i]->boundingBox().intersectsRect(dummyGirl_->boundingBox())) return;
    hideHint();
    tapeDragging_[i] = false;
    tapeArmed_[i] = false;
    tape_[i]->setVisible(false);
    runAction(seq(call([this, i] {
                      rootTimeline_->play("measure" + std::to_string(i + 1), false);
                      music_.playEffect("sounds/shopping/measurement-done.mp3");
                  }),
                  wait(2.0), call([this, i] { measurementDone(i); })));
}

void GamePlaySceneShopping::measurementDone(int i) {
    if (i < 2) {
        randomExpression();
        tape_[i + 1]->setVisible(true);
        burst_->restart();
        tapeArmed_[i + 1] = true;
        tape_[i + 1]->setPosition(kNextTapeStart);
        music_.scaleUpDown(tape_[i + 1], 0.3, 1.1f, 1.0f);
        return;
    }
    runAction(seq(call([this] {
                      music_.playEffect("sounds/completion.mp3");
                      burst_->restart();
                      randomExpression();
                  }),
                  wait(1.0), call([this] { rootTimeline_->play("measureMentdone", false); }),  //
                  wait(1.0), call([this] { rootTimeline_->play("shirtClothCome", false); }),   //
                  wait(1.0), call([this] {
                      rootTimeline_->play("chalkAni1", true);
                      chalkArmed_[0] = true;
                  })));
}

void GamePlaySceneShopping::releaseTape() {
    const int i = measureIndex_;
    if (!tapeDragging_[i]) return;
    tapeDragging_[i] = false;
    music_.disableSceneTouch();
    hideHint();
    Node* tape = tape_[i];
    tape->runAction(moveTo(0.2, tapeHome_[i]));
    runAction(seq(wait(0.2), call([this, tape] {
                      music_.scaleUpDown(tape, 0.3, 1.1f, 1.0f);
                      music_.enableSceneTouch();
                  })));
}
