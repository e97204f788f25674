// The girl comes in with her dress, the shopkeeper takes her measurements;
// and the small steps every phase uses.
#include "engine/actions/Dsl.h"
#include "engine/base/Random.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "frame/HintGestures.h"
#include "levels/shopping/GamePlaySceneShopping.h"

using namespace engine;
using namespace engine::actions;

namespace {
// The beats of the story: a line of talk, a turn of the characters.
constexpr double kTalkSec = 3.333;
constexpr double kTurnSec = 1.66666;
}  // namespace

void GamePlaySceneShopping::playEntrance() {
    std::vector<FinitePtr> steps = {
        wait(0.5), call([this] {
            keeperTimeline_->gotoFrameAndPause(0);
            music_.playEffect("sounds/shopping/speaking/start.mp3");
            rootTimeline_->play("girlIn", false);
            girlIdle();
        }),
        wait(1.0), call([this] { girlTalk(); }),
        wait(kTalkSec), call([this] {
            girlIdle();
            keeperTalk();
        }),
        wait(kTalkSec),
    };
    for (auto& step : handOverDialogue("girlBringDress", 270, "dressAni1", "dressAni2")) steps.push_back(step);
    for (auto step : {call([this] { rootTimeline_->play("girlBringTape", false); }),  //
                      wait(kTurnSec), call([this] { keeperTimeline_->gotoFrameAndPause(510); }),
                      wait(kTurnSec), call([this] { keeperTimeline_->play("measureAni", true); }),
                      wait(2.5), call([this] { rootTimeline_->play("measurementScreenCome", false); }),
                      wait(1.3), call([this] { startMeasuring(); })})
        steps.push_back(step);
    runAction(seq(std::move(steps)));
}

std::vector<FinitePtr> GamePlaySceneShopping::handOverDialogue(const char* bring, double pauseFrame, const char* ani1,
                                                               const char* ani2) {
    return {
        call([this, bring] { rootTimeline_->play(bring, false); }),
        wait(kTurnSec), call([this, pauseFrame] { keeperTimeline_->gotoFrameAndPause(pauseFrame); }),
        wait(kTurnSec), call([this, ani1] {
            keeperTimeline_->play(ani1, false);
            music_.playEffect("sounds/shopping/sound1.mp3");
        }),
        wait(kTurnSec), call([this] {
            popupIn(1);
            music_.playEffect("sounds/popUpCome.mp3");
        }),
        wait(1.0), call([this] {
            music_.playEffect("sounds/popUp/1.mp3");
            girlTalk();
        }),
        wait(kTalkSec), call([this] { popupOut(); }),
        wait(1.0), call([this, ani2] {
            keeperTimeline_->play(ani2, false);
            music_.playEffect("sounds/shopping/sound2.mp3");
        }),
        wait(kTurnSec), call([this] {
            popupIn(2);
            music_.playEffect("sounds/popUpCome.mp3");
        }),
        wait(1.0), call([this] {
            music_.playEffect("sounds/popUp/2.mp3");
            girlTalk();
        }),
        wait(kTalkSec), call([this] {
            girlIdle();
            popupOut();
        }),
        wait(1.0),
    };
}

// ---- shared steps ----

void GamePlaySceneShopping::girlTalk() { girlTimeline_->play("ani", false); }
void GamePlaySceneShopping::keeperTalk() { keeperTimeline_->play("ani", false); }
void GamePlaySceneShopping::girlIdle() { girlTimeline_->play("breathing", true); }

void GamePlaySceneShopping::cheer() {
    if (burst_) burst_->restart();
    music_.playEffect("sounds/completion.mp3");
}

void GamePlaySceneShopping::randomExpression() {
    const std::string file = "sounds/expressions/" + std::to_string(engine::random::below(9)) + ".mp3";
    music_.playEffect(file.c_str());
}

void GamePlaySceneShopping::popupIn(int k) {
    popupTimeline_->play("popCome", false);
    popupText_->setTexture("popUp/" + std::to_string(k) + ".png");
}

void GamePlaySceneShopping::popupOut() { popupTimeline_->play("popGo", false); }

void GamePlaySceneShopping::placeHint(Vec2 point) {
    // The sway moves from where it starts, so it starts again from the new place.
    hand_->stopAllActions();
    hand_->setPosition(point);
    hand_->setScale(1);  // a gesture may have stopped mid-press
    music_.shakeNode(hand_, 1.0f, -10.0f, 0.4);
}

void GamePlaySceneShopping::showHint(Vec2 point) {
    hand_->setVisible(true);
    placeHint(point);
}

void GamePlaySceneShopping::hideHint() { hand_->setVisible(false); }

void GamePlaySceneShopping::showDragHint(Vec2 from, Vec2 to) {
    hand_->setVisible(true);
    hints::playDrag(hand_, from, to);
}

void GamePlaySceneShopping::showRubHint(Vec2 from, Vec2 area) {
    hand_->setVisible(true);
    hints::playRub(hand_, from, area);
}
