/*
 * Builds the kitchen from its layout, starts the first offer and routes touches to the panels.
 * build() has to run before the entrance or any touch, because both use the node and timeline
 * pointers it fills in. The entrance arms only the first shelf item; later steps arm what follows,
 * so a new touch can be offered to the panels in a fixed order and the armed flags decide who
 * answers. Moves and releases go to every station and to the topping.
 */
#include "levels/breakfast/GamePlaySceneBreakfast.h"

#include "common/SceneSetup.h"
#include "engine/actions/Dsl.h"
#include "engine/base/Touch.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/SceneFrames.h"

using namespace engine;
using namespace engine::actions;
using namespace breakfast;

namespace {
constexpr const char* kLayout = "Breakfast.csb";
constexpr const char* kCompletion = "sounds/completion-sound-1.mp3";
}  // namespace

RefPtr<Scene> GamePlaySceneBreakfast::createScene() {
    return newScene<GamePlaySceneBreakfast>();
}

GamePlaySceneBreakfast::GamePlaySceneBreakfast()
    : LevelScene({frames::breakfast(), /*physics=*/true, {kCompletion, "sounds/CakeApplyExp/", 3}}) {}

void GamePlaySceneBreakfast::build() {
    auto root = LayoutLoader::load(kLayout);
    // The local reference ends with build(); addChild() keeps the tree alive, and with it this raw
    // pointer and those found below it.
    root_ = root.get();
    root_->setPosition(480, 320);
    root_->setAnchorPoint({0.5f, 0.5f});
    addChild(root, 0);

    kitchenTimeline_ = restingTimeline(kLayout, root_);
    spareKitchenTimeline_ = restingTimeline(kLayout, root_);
    girl_ = root_->find("Girl");
    // Two timelines on the same girl let a cheer be started on one without stopping the breathing
    // loop on the other.
    girlIdle_ = restingTimeline("BreakfastGirl.csb", girl_);
    girlReaction_ = restingTimeline("BreakfastGirl.csb", girl_);
    girlIdle_->play("Breathing", true);

    cabin_ = root_->find("CabinBg");
    shelfTimeline_ = restingTimeline("BreakfastCabinitemPick.csb", cabin_);
    cake_ = root_->find("CakeBg");
    batterTimeline_ = restingTimeline("BreakfastCakeMaking.csb", cake_);
    // Found before the batter station is set up, because setUpStation() calls its target function
    // at once and would otherwise be given a null bowl. The pot below has to precede the cream
    // station for the same reason.
    bowl_ = cake_->find("dummy");
    ovenBowl_ = cake_->find("ovenbowal");

    // Unlike the batter and the cream, each shelf item has its own target: item0 goes to dummy0,
    // item3 to dummy3.
    setUpStation(shelf_, shelfTimeline_, cabin_, 4, &GamePlaySceneBreakfast::shelfDropped,
                 [this](int n) { return cabin_->find("dummy" + std::to_string(n)); });
    setUpStation(batter_, batterTimeline_, cake_, 5, &GamePlaySceneBreakfast::batterDropped,
                 [this](int) { return bowl_; });
    // The number after the batter's last item, item4. It stays out of the station's items because
    // it is tapped, and armNext() reaches it as "itemAni5".
    oven_ = cake_->find("item5");

    cutting_ = root_->find("CuttingBg");
    cuttingTimeline_ = restingTimeline("BreakfastFrutiCut.csb", cutting_);
    knife_ = cutting_->find("Knief");

    creamPanel_ = root_->find("creamBg");
    creamTimeline_ = restingTimeline("BreakfastCreamMaking.csb", creamPanel_);
    pot_ = creamPanel_->find("bowalback");
    setUpStation(cream_, creamTimeline_, creamPanel_, 3, &GamePlaySceneBreakfast::creamDropped,
                 [this](int) { return pot_; });
    stove_ = creamPanel_->find("item3");

    deco_ = root_->find("CakeDecoBg");
    decoTimeline_ = restingTimeline("BreakfastCakeDeco.csb", deco_);
    handPointer_ = deco_->find("HandPointerBg");
    handTimeline_ = restingTimeline("BreakfastHandindication.csb", handPointer_);
    itemMove_ = deco_->find<Sprite>("itemMove");
    for (int c = 0; c < 3; ++c) applyItem_[c] = deco_->find<Sprite>("applyitem" + std::to_string(c));
    // Comes last because it hands itemMove_ and handTimeline_ to the carrier by their present
    // values.
    setUpPicker();
}

void GamePlaySceneBreakfast::playEntrance() {
    music_.playEffect("sounds/cakestart.mp3");
    runAction(seq(wait(timing::kDoorOpensSec), anim(shelfTimeline_, "doorOpen"),  //
                  wait(timing::kFirstOfferSec - timing::kDoorOpensSec),
                  anim(shelfTimeline_, "itemAni0", true), call([this] { shelf_.items[0].arm(); })));
}

// ---- touch dispatch ----

bool GamePlaySceneBreakfast::touchBegan(const Touch& touch) {
    const Vec2 point = touch.location();
    if (pickUp(shelf_, point)) return true;
    if (pickUp(batter_, point)) return true;
    // The machines and the knife start their sequences and let the touch go on.
    tapOven(point);
    tapKnife(point);
    if (pickUp(cream_, point)) return true;
    tapStove(point);
    return touchDecoration(point);
}

void GamePlaySceneBreakfast::touchMoved(const Touch& touch) {
    const Vec2 point = touch.location();
    dragItem(shelf_, point);
    dragItem(batter_, point);
    dragItem(cream_, point);
    dragTopping(point);
}

void GamePlaySceneBreakfast::touchEnded(const Touch&) {
    letGo(shelf_);
    letGo(batter_);
    letGo(cream_);
    releaseTopping();
}

// ---- the girl's cheer ----

FinitePtr GamePlaySceneBreakfast::praise() {
    // A new step on each call, so one sequence can cheer twice, as the stove's does.
    return anim(girlReaction_, "MainAni");
}
