// The cake decoration: a category button opens the picker, a topping picked
// from it follows the finger, and dropped on its category's place on the cake
// it replaces what was there. Released anywhere else it is gone. No end.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "frame/WorldHits.h"
#include "levels/breakfast/GamePlaySceneBreakfast.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr double kSettleSec = 0.5;
}  // namespace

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
}

bool GamePlaySceneBreakfast::touchDecoration(Vec2 point) {
    Pick pick;
    switch (picker_.handleTouch(point, pick, [this] { music_.playEffect("sounds/selection.mp3"); })) {
        case ItemPicker::Touch::Opened:
        case ItemPicker::Touch::Paged:
            return false;
        case ItemPicker::Touch::Picked:
            pickedItem_ = pick.number;
            itemMove_->setTexture(picker_.fullPicture(pick.category, pick.number));
            itemMove_->setPosition(inParent(itemMove_, point));
            itemMove_->setVisible(true);
            toppingDragging_ = true;
            handTimeline_->play("HandAni" + std::to_string(pick.category), true);
            return true;
        case ItemPicker::Touch::None:
            return true;
    }
    return true;
}

void GamePlaySceneBreakfast::dragTopping(Vec2 point) {
    if (!toppingDragging_) return;
    itemMove_->setPosition(inParent(itemMove_, point));
    const int c = picker_.currentCategory;
    Sprite* place = applyItem_[c];
    if (!meet(itemMove_, place)) return;
    handTimeline_->play("HandEmpty" + std::to_string(c), false);
    setSceneLocked(true);
    toppingDragging_ = false;
    itemMove_->runAction(ease(Ease::BackOut, moveTo(kSettleSec, place->position())));
    runAction(seq(wait(kSettleSec), call([this, c, place] {
                      itemMove_->setVisible(false);
                      place->setTexture(picker_.fullPicture(c, pickedItem_));
                      place->setVisible(true);
                      music_.playEffect("sounds/completion-sound-1.mp3");
                  }),
                  praise(), voice(), call([this] {
                      if (burst_) burst_->restart();
                      setSceneLocked(false);
                  })));
}

void GamePlaySceneBreakfast::releaseTopping() {
    if (!toppingDragging_) return;
    toppingDragging_ = false;
    itemMove_->setVisible(false);
    handTimeline_->play("HandEmpty" + std::to_string(picker_.currentCategory), false);
}
