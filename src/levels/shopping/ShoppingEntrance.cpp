// The girl comes in with her dress, the shopkeeper takes her measurements;
// and the small steps every phase uses.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "frame/HintGestures.h"
#include "levels/kit/Anim.h"
#include "levels/shopping/GamePlaySceneShopping.h"

using namespace engine;
using namespace engine::actions;

using namespace shopping::timing;

// The whole entrance is one sequence. It ends by calling startMeasuring(), after the measurement
// screen has been sent in and given time to arrive.
void GamePlaySceneShopping::playEntrance() {
    std::vector<FinitePtr> steps = {
        wait(kGirlInSec), call([this] { keeperTimeline_->gotoFrameAndPause(0); }),
        sound("sounds/shopping/speaking/start.mp3"), anim(rootTimeline_, "girlIn"), idle(),  //
        wait(kGirlSpeaksSec), call([this] { girlTalk(); }),                                               //
        wait(kTalkSec), idle(), call([this] { keeperTalk(); }),                                //
        wait(kTalkSec),
    };
    // The dialogue comes as a list of steps and not as one action, so it can be spliced into the
    // middle of a longer chain.
    for (auto& step : handOverDialogue("girlBringDress", 270, "dressAni1", "dressAni2")) steps.push_back(step);
    for (auto step : {anim(rootTimeline_, "girlBringTape"),  //
                      wait(kTurnSec), call([this] { keeperTimeline_->gotoFrameAndPause(510); }),
                      wait(kTurnSec), anim(keeperTimeline_, "measureAni", true),
                      wait(kMeasuringSec), anim(rootTimeline_, "measurementScreenCome"),
                      wait(kTapeOfferedSec), call([this] { startMeasuring(); })})
        steps.push_back(step);
    runAction(seq(std::move(steps)));
}

// Plays `bring` on the root timeline, poses the shopkeeper at `pauseFrame`, then runs two rounds
// of bubble in, spoken line, girl talking, bubble out. The dress, for example, passes 270 and the
// earrings 870. The girl returns to breathing only after the second line. Nothing is armed here:
// the caller appends the step that opens the next phase.
std::vector<FinitePtr> GamePlaySceneShopping::handOverDialogue(const char* bring, double pauseFrame, const char* ani1,
                                                               const char* ani2) {
    return {
        anim(rootTimeline_, bring),
        wait(kTurnSec), call([this, pauseFrame] { keeperTimeline_->gotoFrameAndPause(pauseFrame); }),
        wait(kTurnSec), anim(keeperTimeline_, ani1), sound("sounds/shopping/sound1.mp3"),
        wait(kTurnSec), call([this] { popupIn(1); }), sound("sounds/popUpCome.mp3"),
        wait(kBubbleSec), sound("sounds/popUp/1.mp3"), call([this] { girlTalk(); }),
        wait(kTalkSec), call([this] { popupOut(); }),
        wait(kBubbleSec), anim(keeperTimeline_, ani2), sound("sounds/shopping/sound2.mp3"),
        wait(kTurnSec), call([this] { popupIn(2); }), sound("sounds/popUpCome.mp3"),
        wait(kBubbleSec), sound("sounds/popUp/2.mp3"), call([this] { girlTalk(); }),
        wait(kTalkSec), idle(), call([this] { popupOut(); }),
        wait(kBubbleSec),
    };
}

// ---- shared steps ----

void GamePlaySceneShopping::girlTalk() { girlTimeline_->play("ani", false); }
// Plays once and doesn't loop, as does the girl's talk; that is why the chains put idle() after
// her lines.
void GamePlaySceneShopping::keeperTalk() { keeperTimeline_->play("ani", false); }
// Does at once what idle() does as a step of a sequence.
void GamePlaySceneShopping::girlIdle() { girlTimeline_->play("breathing", true); }

// Both start inside one call, so the two figures begin together.
FinitePtr GamePlaySceneShopping::talk() {
    return call([this] {
        girlTalk();
        keeperTalk();
    });
}

FinitePtr GamePlaySceneShopping::idle() { return anim(girlTimeline_, "breathing", true); }

// k picks the picture, so 3 shows popUp/3.png, and the callers play the sound with the same
// number. The picture is swapped in the same call that starts the bubble, so the old one isn't
// seen coming in.
void GamePlaySceneShopping::popupIn(int k) {
    popupTimeline_->play("popCome", false);
    popupText_->setTexture("popUp/" + std::to_string(k) + ".png");
}

void GamePlaySceneShopping::popupOut() { popupTimeline_->play("popGo", false); }

void GamePlaySceneShopping::placeHint(Vec2 point) {
    // The sway moves from where it starts, so it starts again from the new place.
    hand_->stopAllActions();
    // With all actions stopped, no earlier drag or rub gesture can pull the hand away from this
    // point.
    hand_->setPosition(point);
    hand_->setScale(1);  // a gesture may have stopped mid-press
    music_.shakeNode(hand_, 1.0f, -10.0f, 0.4);
}

void GamePlaySceneShopping::showHint(Vec2 point) {
    hand_->setVisible(true);
    placeHint(point);
}

// Only the visibility changes; a running sway or gesture isn't stopped here, but by the next
// placeHint().
void GamePlaySceneShopping::hideHint() { hand_->setVisible(false); }

// Unlike showHint(), which sways at one spot, this acts out the whole path, for example from the
// shopkeeper's hand at 845, 438 to the table at 563, 342.
void GamePlaySceneShopping::showDragHint(Vec2 from, Vec2 to) {
    hand_->setVisible(true);
    hints::playDrag(hand_, from, to);
}

void GamePlaySceneShopping::showRubHint(Vec2 from, Vec2 area) {
    hand_->setVisible(true);
    hints::playRub(hand_, from, area);
}
