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
    PickerConfig config;
    config.panel = "CakeDecoBg/grid";
    config.forwardButton = "girdbtn1";
    config.backButton = "girdbtn2";
    config.categoryButtons = {"CakeDecoBg/btn0", "CakeDecoBg/btn1", "CakeDecoBg/btn2"};
    config.folder = [](int c) { return "CakeDeco/Applieditem" + std::to_string(c + 1) + "/"; };
    config.smallFolder = "Small/";
    config.pageCount = 4;
    config.slotsPerPage = 3;
    config.slotPositions = {{73.85f, 385.97f}, {73.85f, 254.77f}, {73.85f, 123.57f}};
    config.itemZ = 2;
    config.stopEffectsOnShow = true;
    picker_.setUp(root_, std::move(config));
    topping_.setUp(&picker_, itemMove_, handTimeline_, [this](int c) { return applyItem_[c]; });
}

bool GamePlaySceneBreakfast::touchDecoration(Vec2 point) {
    return topping_.touch(point, [this] { music_.playEffect("sounds/selection.mp3"); });
}

void GamePlaySceneBreakfast::dragTopping(Vec2 point) {
    const int c = picker_.currentCategory;
    Sprite* place = applyItem_[c];
    if (!topping_.carryTo(point)) return;
    setSceneLocked(true);
    runAction(seq(wait(PickCarrier::kSettleSec), call([this, c, place] {
                      itemMove_->setVisible(false);
                      place->setTexture(picker_.fullPicture(c, topping_.number()));
                      place->setVisible(true);
                      music_.playEffect("sounds/completion-sound-1.mp3");
                  }),
                  praise(), voice(), call([this] {
                      if (burst_) burst_->restart();
                      setSceneLocked(false);
                  })));
}

void GamePlaySceneBreakfast::releaseTopping() { topping_.release(); }
