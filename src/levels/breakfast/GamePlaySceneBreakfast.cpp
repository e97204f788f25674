/*
 * Builds the kitchen from one layout, ties its panels to drag stations and tap tasks, and starts
 * the chain that arms them. build() finds the nodes, gives the panels their timelines and lists
 * the tasks; playEntrance() arms only the first shelf item. From there the drop and tap sequences
 * arm what comes next, so progress lives in which task is armed and in the cut count. Nodes and
 * timelines are raw pointers, valid while the tree holds them.
 */
#include "levels/breakfast/GamePlaySceneBreakfast.h"

#include "common/SceneSetup.h"
#include "engine/actions/Dsl.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "levels/breakfast/BreakfastLevel.h"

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
    : LevelScene({breakfast::frame(), /*physics=*/true, {kCompletion, "sounds/CakeApplyExp/", 3}}) {}

void GamePlaySceneBreakfast::build() {
    auto root = LayoutLoader::load(kLayout);
    root_ = root.get();
    root_->setPosition(480, 320);
    root_->setAnchorPoint({0.5f, 0.5f});
    addChild(root, 0);

    kitchenTimeline_ = restingTimeline(kLayout, root_);
    spareKitchenTimeline_ = restingTimeline(kLayout, root_);
    girl_ = root_->find("Girl");
    girlIdle_ = restingTimeline("BreakfastGirl.csb", girl_);
    // A second timeline on the same girl, so a cheer can be played without stopping the looping
    // breath on the first.
    girlReaction_ = restingTimeline("BreakfastGirl.csb", girl_);
    girlIdle_->play("Breathing", true);

    cabin_ = root_->find("CabinBg");
    shelfTimeline_ = restingTimeline("BreakfastCabinitemPick.csb", cabin_);
    cake_ = root_->find("CakeBg");
    batterTimeline_ = restingTimeline("BreakfastCakeMaking.csb", cake_);
    bowl_ = cake_->find("dummy");
    ovenBowl_ = cake_->find("ovenbowal");

    // Each shelf item has a place of its own, "dummy0" to "dummy3", while the batter's and the
    // cream's items share one target.
    setUpStation(shelf_, shelfTimeline_, cabin_, 4, &GamePlaySceneBreakfast::shelfDropped,
                 [this](int n) { return cabin_->find("dummy" + std::to_string(n)); });
    setUpStation(batter_, batterTimeline_, cake_, 5, &GamePlaySceneBreakfast::batterDropped,
                 [this](int) { return bowl_; });
    // The items are "item0" to "item4", so the oven is "item5", the number armNext reaches after
    // the last one.
    batter_.machine =
        TapTask({.node = cake_->find("item5"), .points = TaskPoints::World, .tapped = [this] { tapOven(); }});

    cutting_ = root_->find("CuttingBg");
    cuttingTimeline_ = restingTimeline("BreakfastFrutiCut.csb", cutting_);
    knife_ =
        TapTask({.node = cutting_->find("Knief"), .points = TaskPoints::World, .tapped = [this] { tapKnife(); }});

    creamPanel_ = root_->find("creamBg");
    creamTimeline_ = restingTimeline("BreakfastCreamMaking.csb", creamPanel_);
    pot_ = creamPanel_->find("bowalback");
    setUpStation(cream_, creamTimeline_, creamPanel_, 3, &GamePlaySceneBreakfast::creamDropped,
                 [this](int) { return pot_; });
    cream_.machine =
        TapTask({.node = creamPanel_->find("item3"), .points = TaskPoints::World, .tapped = [this] { tapStove(); }});

    deco_ = root_->find("CakeDecoBg");
    decoTimeline_ = restingTimeline("BreakfastCakeDeco.csb", deco_);
    handPointer_ = deco_->find("HandPointerBg");
    handTimeline_ = restingTimeline("BreakfastHandindication.csb", handPointer_);
    itemMove_ = deco_->find<Sprite>("itemMove");
    for (int c = 0; c < 3; ++c) applyItem_[c] = deco_->find<Sprite>("applyitem" + std::to_string(c));
    // Needs itemMove_ and handTimeline_ already found, as it hands over their present values; the
    // places on the cake are looked up later, through a callback.
    setUpPicker();
    // Comes last because it walks the stations' items: a station not yet filled would add no drag
    // tasks.
    listTasks();
}

void GamePlaySceneBreakfast::playEntrance() {
    music_.playEffect("sounds/cakestart.mp3");
    // The second wait is the difference, 2.5 - 1.0 = 1.5 s, so the offer comes 2.5 s after the
    // start however the door's time is changed, as long as it stays the smaller.
    runAction(seq(wait(timing::kDoorOpensSec), anim(shelfTimeline_, "doorOpen"),  //
                  wait(timing::kFirstOfferSec - timing::kDoorOpensSec),
                  anim(shelfTimeline_, "itemAni0", true), call([this] { shelf_.items[0].arm(); })));
}

// ---- the order of touch checks ----

void GamePlaySceneBreakfast::listTasks() {
    // The order follows the story: shelf, batter, oven, knife, cream, stove, toppings. Items not
    // yet armed are listed too, since arming happens later on the same objects.
    listItems(shelf_);
    listItems(batter_);
    // The machines and the knife start their sequences and let the touch go on.
    tasks_.tap(batter_.machine);
    tasks_.tap(knife_);
    listItems(cream_);
    tasks_.tap(cream_.machine);
    tasks_.pickFrom(topping_);
}

// ---- the girl's cheer ----

FinitePtr GamePlaySceneBreakfast::praise() {
    // Returns a step for a sequence; nothing plays until that sequence reaches it.
    return anim(girlReaction_, "MainAni");
}
