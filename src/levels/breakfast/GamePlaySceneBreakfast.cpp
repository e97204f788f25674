#include "levels/breakfast/GamePlaySceneBreakfast.h"

#include "common/SceneSetup.h"
#include "engine/actions/Dsl.h"
#include "engine/base/Random.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/pictures/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/SceneFrames.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr const char* kLayout = "Breakfast.csb";
constexpr const char* kCompletion = "sounds/completion-sound-1.mp3";
}  // namespace

RefPtr<Scene> GamePlaySceneBreakfast::createScene() {
    auto scene = Scene::createWithPhysics();
    scene->setScreenName("GamePlaySceneBreakfast");
    if (auto layer = create(scene->physicsWorld())) scene->addChild(layer);
    return scene;
}

RefPtr<GamePlaySceneBreakfast> GamePlaySceneBreakfast::create(PhysicsWorld* world) {
    return createNode<GamePlaySceneBreakfast>(world);
}

GamePlaySceneBreakfast::GamePlaySceneBreakfast(PhysicsWorld* world)
    : frame_(frames::breakfast(), music_), world_(world) {}

bool GamePlaySceneBreakfast::init() {
    if (!Layer::init()) return false;
    Director::instance().textureCache().removeAllTextures();
    setSceneLocked(false);
    // The physics world gets its frame; nothing collides in it.
    addScreenEdge(this);
    refuseContacts(this);
    listenToTouches(this, &GamePlaySceneBreakfast::onTouchBegan, &GamePlaySceneBreakfast::onTouchMoved,
                    &GamePlaySceneBreakfast::onTouchEnded);

    auto root = LayoutLoader::load(kLayout);
    root_ = root.get();
    root_->setPosition(480, 320);
    root_->setAnchorPoint({0.5f, 0.5f});
    addChild(root, 0);

    findNodes();
    setUpPicker();
    frame_.setUp(this, root_);
    burst_ = frame_.burst();
    return true;
}

void GamePlaySceneBreakfast::findNodes() {
    kitchenTimeline_ = restingTimeline(kLayout, root_);
    spareKitchenTimeline_ = restingTimeline(kLayout, root_);
    girl_ = root_->find("Girl");
    girlIdle_ = restingTimeline("BreakfastGirl.csb", girl_);
    girlReaction_ = restingTimeline("BreakfastGirl.csb", girl_);
    girlIdle_->play("Breathing", true);

    cabin_ = root_->find("CabinBg");
    shelfTimeline_ = restingTimeline("BreakfastCabinitemPick.csb", cabin_);
    cake_ = root_->find("CakeBg");
    batterTimeline_ = restingTimeline("BreakfastCakeMaking.csb", cake_);
    bowl_ = cake_->find("dummy");
    ovenBowl_ = cake_->find("ovenbowal");

    shelf_ = {shelfTimeline_, {}, {}, shelfArmed_, shelfDragging_, shelfHome_, &shelfIndex_,
              &GamePlaySceneBreakfast::shelfDropped};
    batter_ = {batterTimeline_, {}, {}, batterArmed_, batterDragging_, batterHome_, &batterIndex_,
               &GamePlaySceneBreakfast::batterDropped};
    for (int n = 0; n <= 5; ++n) {
        Node* item = cake_->find("item" + std::to_string(n));
        batterHome_[n] = item->position();
        if (n < 5) {
            batter_.items.push_back(item);
            batter_.targets.push_back(bowl_);
        } else {
            oven_ = item;
        }
    }
    for (int n = 0; n <= 3; ++n) {
        Node* item = cabin_->find("item" + std::to_string(n));
        shelfHome_[n] = item->position();
        shelf_.items.push_back(item);
        shelf_.targets.push_back(cabin_->find("dummy" + std::to_string(n)));
    }

    cutting_ = root_->find("CuttingBg");
    cuttingTimeline_ = restingTimeline("BreakfastFrutiCut.csb", cutting_);
    knife_ = cutting_->find("Knief");

    creamPanel_ = root_->find("creamBg");
    creamTimeline_ = restingTimeline("BreakfastCreamMaking.csb", creamPanel_);
    pot_ = creamPanel_->find("bowalback");
    cream_ = {creamTimeline_, {}, {}, creamArmed_, creamDragging_, creamHome_, &creamIndex_,
              &GamePlaySceneBreakfast::creamDropped};
    for (int n = 0; n <= 3; ++n) {
        Node* item = creamPanel_->find("item" + std::to_string(n));
        creamHome_[n] = item->position();
        if (n < 3) {
            cream_.items.push_back(item);
            cream_.targets.push_back(pot_);
        } else {
            stove_ = item;
        }
    }

    deco_ = root_->find("CakeDecoBg");
    decoTimeline_ = restingTimeline("BreakfastCakeDeco.csb", deco_);
    handPointer_ = deco_->find("HandPointerBg");
    handTimeline_ = restingTimeline("BreakfastHandindication.csb", handPointer_);
    itemMove_ = deco_->find<Sprite>("itemMove");
    for (int c = 0; c < 3; ++c) applyItem_[c] = deco_->find<Sprite>("applyitem" + std::to_string(c));
}

void GamePlaySceneBreakfast::onEnter() {
    frame_.enterStage();
    Layer::onEnter();
}

void GamePlaySceneBreakfast::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    playEntrance();
}

void GamePlaySceneBreakfast::playEntrance() {
    music_.playEffect("sounds/cakestart.mp3");
    runAction(seq(wait(1.0), anim(shelfTimeline_, "doorOpen"),  //
                  wait(1.5), anim(shelfTimeline_, "itemAni0", true), call([this] { shelfArmed_[0] = true; })));
}

// ---- touch dispatch ----

bool GamePlaySceneBreakfast::onTouchBegan(const Touch& touch) {
    TouchVerdict verdict = frame_.touchBegan(touch);
    if (verdict != TouchVerdict::GoOn) return verdict == TouchVerdict::Claimed;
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

void GamePlaySceneBreakfast::onTouchMoved(const Touch& touch) {
    frame_.touchMoved(touch);
    const Vec2 point = touch.location();
    dragItem(shelf_, point);
    dragItem(batter_, point);
    dragItem(cream_, point);
    dragTopping(point);
}

void GamePlaySceneBreakfast::onTouchEnded(const Touch&) {
    frame_.touchEnded();
    returnItem(shelf_);
    returnItem(batter_);
    returnItem(cream_);
    releaseTopping();
}

// ---- shared steps ----

FinitePtr GamePlaySceneBreakfast::reward() {
    return call([this] {
        if (burst_) burst_->restart();
        music_.playEffect(kCompletion);
    });
}

FinitePtr GamePlaySceneBreakfast::praise() { return anim(girlReaction_, "MainAni"); }

FinitePtr GamePlaySceneBreakfast::voice() {
    return call([this] {
        const std::string file = "sounds/CakeApplyExp/" + std::to_string(engine::random::below(3)) + ".mp3";
        music_.playEffect(file.c_str());
    });
}

FinitePtr GamePlaySceneBreakfast::hush() {
    return call([this] { music_.stopAllEffect(); });
}

FinitePtr GamePlaySceneBreakfast::sound(const char* file, bool loop) {
    return call([this, file, loop] { music_.playEffect(file, loop); });
}

FinitePtr GamePlaySceneBreakfast::unlock() {
    return call([this] { setSceneLocked(false); });
}
