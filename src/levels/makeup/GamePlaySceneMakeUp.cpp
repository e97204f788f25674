/*
 * Loads the make-up layout, looks up its nodes, sets up the picker and the tools, lists the touch
 * checks and plays the entrance. A touch passes the category buttons and arrows, then the items,
 * then the three tools; a button or an arrow ends it there, while a touch on an item still goes on
 * to the tools. The root and the girl each have a timeline, so her breathing and the pulse of the
 * buttons can run side by side.
 */
#include "levels/makeup/GamePlaySceneMakeUp.h"

#include "common/SceneSetup.h"
#include "common/SettingsKeys.h"
#include "engine/actions/Dsl.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "frame/HintGestures.h"
#include "levels/kit/Anim.h"
#include "levels/kit/PickerTasks.h"
#include "levels/makeup/MakeUpLevel.h"
#include "levels/makeup/MakeUpTimings.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr const char* kLayout = "makeUp.csb";
constexpr const char* kGirlLayout = "makeUp_standingGirl1.csb";
constexpr const char* kFace = "centreBone/faceBone/";
// Orders the hands among the root's children. kTrailZ orders the trails among the scene's
// children, where the root sits at 0 and the black sprite at 20, so the two values do not compare.
constexpr int kHintZ = 5;
// Two more trails sit with the finger's one; only that one ever runs.
constexpr int kSpareTrails = 2;
constexpr Vec2 kTrailHome{480, 320};
constexpr int kTrailZ = 6;
}  // namespace

RefPtr<Scene> GamePlaySceneMakeUp::createScene() { return newScene<GamePlaySceneMakeUp>(); }

GamePlaySceneMakeUp::GamePlaySceneMakeUp()
    : LevelScene({makeup::frame(), /*physics=*/false, {"sounds/completion.mp3", "sounds/expressions/", 9}}) {}

void GamePlaySceneMakeUp::build() {
    SettingsStore::instance().setInt(keys::handOnScene, 2);

    // Above the visible screen; nothing ever brings it down.
    auto black = Sprite::create("black.png");
    // With the anchor in the lower left corner, y 960 is the sprite's bottom edge and the scaling
    // grows it upward from there.
    black->setAnchorPoint({0, 0});
    black->setScale(9.8f, 10.0f);
    black->setPosition(0, 960);
    addChild(black, 20);

    auto root = LayoutLoader::load(kLayout);
    root_ = root.get();
    rootTimeline_ = runTimeline(kLayout, root_);
    root_->setPosition(0, 0);
    addChild(root, 0);

    // The nodes come first: the entrance and the touch checks use these pointers without a null
    // test.
    findNodes();
    setUpPicker();
    setUpTools();
    listTasks();
}

void GamePlaySceneMakeUp::findNodes() {
    // Part of the scene, though nothing here tests them.
    root_->find("rect2");
    root_->find("buttonGrid");
    eyeMakeUp_ = root_->find<Sprite>("eyeMakeUp");
    lipStick_ = root_->find<Sprite>("lipStick");
    blushTool_ = root_->find<Sprite>("blushOn");
    // The layout must hold handP0 to handP2, as each result is used at once.
    for (int i = 0; i < 3; ++i) {
        hands_[i] = root_->find("handP" + std::to_string(i));
        hands_[i]->setLocalZOrder(kHintZ);
    }
    grid_ = root_->find("grid");
    shineStar_ = root_->find<ParticleSystem>("shineStar");
    // Kept still until sparkle() shows and restarts it.
    shineStar_->stop();

    girl_ = root_->find("girl1");
    // She is a node of the root layout, but her animations come from her own layout file.
    girlTimeline_ = restingTimeline(kGirlLayout, girl_);

    const std::string face = kFace;
    faces_[EyeShadow] = girl_->find<Sprite>(face + "shadow");
    faces_[Earrings] = girl_->find<Sprite>(face + "earings");
    faces_[Lipstick] = girl_->find<Sprite>(face + "lipss");
    // Two sprites are named blushOn: the tool under the root, found above, and this one on her
    // face, told apart by the path.
    faces_[Blush] = girl_->find<Sprite>(face + "blushOn");
    faces_[Lenses] = girl_->find<Sprite>(face + "lensBone/lens");
    secondEarring_ = girl_->find<Sprite>(face + "earings_0");
    // The lips are three sprites with close names: "lipss" takes the rubbed colour, while "lips_0"
    // and "lips" are the open and the closed mouth.
    lips0_ = girl_->find<Sprite>(face + "lips_0");
    lips_ = girl_->find<Sprite>(face + "lips");
    // These three start unseen because rubbing brings their colour in. Earrings (1) and lenses (4)
    // fly to the face instead and keep the opacity the layout gives them.
    for (int c : {EyeShadow, Lipstick, Blush}) faces_[c]->setOpacity(0);

    root_->find("moreApps")->setScale(0);
}

void GamePlaySceneMakeUp::setUpPicker() {
    std::vector<std::string> buttons;
    for (int c = 0; c < kCategoryCount; ++c) buttons.push_back("btn" + std::to_string(c));
    // Three pages of four slots give 12 items a category; the slots lie 101 apart, from y 394 down
    // to 91.
    picker_.setUp(root_, PickerConfig{
                             .panel = "grid",
                             .forwardButton = "up",
                             .backButton = "down",
                             .categoryButtons = std::move(buttons),
                             .folder = [](int c) { return "makeUp/item_" + std::to_string(c) + "/"; },
                             .smallFolder = "small/",
                             .pageCount = 3,
                             .slotsPerPage = 4,
                             .slotPositions = {{77.29f, 394}, {77.29f, 293}, {77.29f, 192}, {77.29f, 91}},
                             .itemZ = 3,
                             .armedCategoriesOnly = false,
                         });
}

void GamePlaySceneMakeUp::onStage() {
    for (int i = 0; i < kSpareTrails; ++i) {
        auto trail = ParticleSystem::create("particles/moveParticle.plist");
        trail->setPosition(kTrailHome);
        ParticleSystem* t = trail.get();
        addChild(trail, kTrailZ);
        t->stop();
    }
}

void GamePlaySceneMakeUp::playEntrance() {
    setSceneLocked(false);
    // Both animations play on the root's timeline, so the looping "btnAnim" is started
    // kButtonsPulseSec after "itemsCome".
    runAction(seq(wait(makeup::timing::kItemsComeSec), sound("sounds/makeUp/speaking/start.mp3"),
                  anim(rootTimeline_, "itemsCome"), call([this] { girlBreathing(); }),  //
                  wait(makeup::timing::kButtonsPulseSec), anim(rootTimeline_, "btnAnim", true)));
    // Each is shown while its tool is held: it rubs to and fro, as the tool must.
    for (Node* hand : hands_) hints::playRub(hand, hand->position(), hand->position(), 24);
}

// ---- shared steps ----

void GamePlaySceneMakeUp::sparkle() {
    shineStar_->setVisible(true);
    shineStar_->restart();
}

void GamePlaySceneMakeUp::girlBreathing() { girlTimeline_->play("breathing", true); }

// ---- the order of touch checks ----

void GamePlaySceneMakeUp::listTasks() {
    // A category button or an arrow ends the handler, unclaimed.
    tasks_.check(
        [this](const TouchPoints& touch) {
            // The arrows are asked only when no category button took the touch. NotClaimed then
            // keeps the same touch from also picking an item or a tool.
            return touchCategoryButtons(touch.world) || touchArrows(touch.world) ? TouchVerdict::NotClaimed
                                                                                   : TouchVerdict::GoOn;
        },
        // A pick is a tap: the item flies to the face, or its tool comes to be rubbed.
        [this](std::vector<ArmedTask>& armed) {
            addPickerTasks(picker_, Gesture::Tap, nullptr, grid_->isVisible(), armed);
        });
    // touchItems reports nothing back, so the tools below are asked whether or not an item was
    // picked.
    tasks_.check([this](const TouchPoints& touch) {
        touchItems(touch.world);
        return TouchVerdict::GoOn;
    });
    // The list keeps the address of each task, which stays valid because tools_ is an array inside
    // the scene. A tool that is picked up answers GoOn, so the walk runs to its end and the touch
    // counts as claimed.
    for (Tool& tool : tools_) tasks_.pick(tool.task);
}
