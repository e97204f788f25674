// The card goes into the card machine, the machine is tapped, the money
// comes out into the shopkeeper's hand, and the level is done.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "levels/kit/Anim.h"
#include "levels/shopping/GamePlaySceneShopping.h"
#include "levels/shopping/ShoppingLevel.h"

using namespace engine;
using namespace engine::actions;
using namespace shopping;

namespace {
// Picking the card up parks the root timeline on this frame, and a failed drop starts the looping
// "cardAni" again.
constexpr double kCardGlowEndFrame = 3310;
constexpr Vec2 kCardDropHint{625, 198};
constexpr Vec2 kAtmHint{614, 128};
constexpr Vec2 kCardRest{741, 89};
}  // namespace

// The card machine plays two parts, first as the drop target for the card and then as a button.
// The tap is armed only at the end of payByCard.
void GamePlaySceneShopping::setUpCard() {
    card_ = DragTask({.node = root_->find("card"),
                      .target = dummyAtm_,
                      .stopsTrail = true,
                      .home = kCardRest,
                      .picked =
                          [this] {
                              music_.playEffect("sounds/selection.mp3");
                              // Jumping and pausing ends the looping card animation, which would
                              // otherwise go on playing during the drag.
                              rootTimeline_->gotoFrameAndPause(kCardGlowEndFrame);
                              showHint(kCardDropHint);
                          },
                      .dropped = [this] { payByCard(); },
                      .sentBack = [this] {
                          // Touch is off while the card glides home, so it cannot be caught on the
                          // way. The callback turns it on again, after the invitation loop has
                          // restarted.
                          music_.disableSceneTouch();
                          music_.stopAllEffect();
                          // This flag is shared with the sewing, washing and ironing drags. It
                          // must fall whenever all effects are stopped, because work() starts its
                          // loop only when the flag is false.
                          workSoundOn_ = false;
                          hideHint();
                          sendBack(card_.node(), card_.home(), [this] {
                              rootTimeline_->play("cardAni", true);
                              music_.enableSceneTouch();
                          });
                      }});
    atmTap_ = TapTask({.node = dummyAtm_, .tapped = [this] { tapAtm(); }});
}

void GamePlaySceneShopping::payByCard() {
    hideHint();
    // The waits add up to 2.0 + 0.7 = 2.7 s before the machine can be tapped, the same sum that
    // the plan knows as "shopping.atmOffered". The hint comes up just before the tap is armed.
    runAction(seq(sound("sounds/shopping/cardMove.mp3"), anim(rootTimeline_, "cardMove"),       //
                  wait(timing::kCardReadSec), sound("sounds/shopping/atm.mp3"), reward(), voice(),  //
                  wait(timing::kAtmOfferSec), call([this] { showHint(kAtmHint); }), call([this] { atmTap_.arm(); })));
}

void GamePlaySceneShopping::tapAtm() {
    music_.playEffect("sounds/selection.mp3");
    hideHint();
    // The receipt sound loops, so it needs the hush() after 3.3333 s. With the closing second, the
    // waits before the level-complete popup come to 4.3333 s.
    runAction(seq(anim(rootTimeline_, "moneyOut"), sound("sounds/shopping/receipt.mp3", true),  //
                  // Also ends the receipt sound.
                  wait(timing::kReceiptSec), hush(), call([this] { money_->setVisible(true); }),
                  sound("sounds/drag-money.mp3"), burst(), voice(),  //
                  wait(1.0), call([this] { frame_.openLevelComplete(shopping::level().number); })));
}
