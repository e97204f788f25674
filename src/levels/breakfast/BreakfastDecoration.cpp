// The cake decoration: a category button opens the picker, a topping picked
// from it follows the finger, and dropped on its category's place on the cake
// it replaces what was there. Released anywhere else it is gone. No end.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/breakfast/GamePlaySceneBreakfast.h"

using namespace engine;
using namespace engine::actions;

void GamePlaySceneBreakfast::setUpPicker() {
    topping_.setUp(root_, {.background = "CakeDecoBg",
                           .folder = "CakeDeco/Applieditem",
                           .pages = 4,
                           .picture = itemMove_,
                           .hand = handTimeline_,
                           .place = [this](int c) { return applyItem_[c]; },
                           .opened = [this] { music_.playEffect("sounds/selection.mp3"); },
                           .landed = [this] { toppingLanded(); }});
}

void GamePlaySceneBreakfast::toppingLanded() {
    const int c = topping_.picker().currentCategory;
    Sprite* place = applyItem_[c];
    setSceneLocked(true);
    runAction(seq(wait(PickCarrier::kSettleSec), call([this, c, place] {
                      itemMove_->setVisible(false);
                      place->setTexture(topping_.picker().fullPicture(c, topping_.number()));
                      place->setVisible(true);
                      music_.playEffect("sounds/completion-sound-1.mp3");
                  }),
                  praise(), voice(), call([this] {
                      if (burst_) burst_->restart();
                      setSceneLocked(false);
                  })));
}
