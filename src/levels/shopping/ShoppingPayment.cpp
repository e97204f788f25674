// The card goes into the card machine, the machine is tapped, the money
// comes out into the shopkeeper's hand, and the level is done.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Shown.h"
#include "levels/shopping/GamePlaySceneShopping.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr double kCardGlowEndFrame = 3310;
constexpr Vec2 kCardDropHint{625, 198};
constexpr Vec2 kAtmHint{614, 128};
constexpr Vec2 kCardRest{741, 89};
// Not the 3.333 s of the dialogues.
constexpr double kReceiptSec = 3.3333;
constexpr int kLevelNumber = 1;
}  // namespace

void GamePlaySceneShopping::takeCard(Vec2 point) {
    if (!cardArmed_ || !touchHits(card_, point)) return;
    music_.playEffect("sounds/selection.mp3");
    rootTimeline_->gotoFrameAndPause(kCardGlowEndFrame);
    showHint(kCardDropHint);
    cardDragging_ = true;
}

void GamePlaySceneShopping::dragCard(Vec2 point) {
    if (!cardArmed_ || !cardDragging_) return;
    card_->setPosition(point);
    frame_.trail()->stop();
    if (!card_->boundingBox().intersectsRect(dummyAtm_->boundingBox())) return;
    hideHint();
    cardArmed_ = false;
    cardDragging_ = false;
    runAction(seq(call([this] {
                      music_.playEffect("sounds/shopping/cardMove.mp3");
                      rootTimeline_->play("cardMove", false);
                  }),
                  wait(2.0), call([this] {
                      music_.playEffect("sounds/shopping/atm.mp3");
                      cheer();
                      randomExpression();
                  }),
                  wait(0.7), call([this] {
                      showHint(kAtmHint);
                      atmArmed_ = true;
                  })));
}

void GamePlaySceneShopping::releaseCard() {
    if (!cardDragging_) return;
    cardDragging_ = false;
    music_.disableSceneTouch();
    music_.stopAllEffect();
    workSoundOn_ = false;
    hideHint();
    sendBack(card_, kCardRest, [this] {
        rootTimeline_->play("cardAni", true);
        music_.enableSceneTouch();
    });
}

void GamePlaySceneShopping::tapAtm(Vec2 point) {
    if (!atmArmed_ || !touchHits(dummyAtm_, point)) return;
    music_.playEffect("sounds/selection.mp3");
    atmArmed_ = false;
    hideHint();
    runAction(seq(call([this] {
                      rootTimeline_->play("moneyOut", false);
                      music_.playEffect("sounds/shopping/receipt.mp3", true);
                  }),
                  wait(kReceiptSec), call([this] {
                      // Also ends the receipt sound.
                      music_.stopAllEffect();
                      money_->setVisible(true);
                      music_.playEffect("sounds/drag-money.mp3");
                      burst_->restart();
                      randomExpression();
                  }),
                  wait(1.0), call([this] { frame_.openLevelComplete(kLevelNumber); })));
}
