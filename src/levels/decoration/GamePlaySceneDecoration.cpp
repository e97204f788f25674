/*
 * Builds the decoration venue and sets the order in which a touch is offered to its tasks. build()
 * loads the layout, finds and hides its nodes, lets each step wire its own taps and drags, and
 * lists them all at the end. From there play is a chain in which a finished step arms the next,
 * from the book through flowers, stands, plate and petals to the picker. The steps share one venue
 * timeline and one hint hand, so they rely on running one after another. The hand is made in
 * onStage(), which must have run before a step points with it.
 */
#include "levels/decoration/GamePlaySceneDecoration.h"

#include "common/SceneSetup.h"
#include "common/SettingsKeys.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "frame/HintGestures.h"
#include "levels/decoration/DecorationLevel.h"
#include "levels/kit/PickerTasks.h"

using namespace engine;

namespace {
// The root layout; the girl and the bird have timelines of their own, loaded from separate files.
constexpr const char* kLayout = "Level3.csb";
constexpr Vec2 kCentre{480, 320};
constexpr Vec2 kHintStart{455, 200};
// Pointing down at the picker's middle, where a decoration is taken.
constexpr Vec2 kHandAtPicker{765, 383};
// Draw order among the scene's direct children: the layout at 0, the hint hand at 1, the burst at
// 5, the trails at 6 and the band over them all at 20.
constexpr int kBandZ = 20;
constexpr int kBurstZ = 5;
constexpr int kTrailZ = 6;
constexpr int kHintZ = 1;
constexpr int kItemZ = 3;
constexpr int kCategories = 4;
// Two pages of three slots give each category up to six decorations.
constexpr int kPages = 2;
constexpr int kSlots = 3;
}  // namespace

RefPtr<Scene> GamePlaySceneDecoration::createScene() { return newScene<GamePlaySceneDecoration>(); }

GamePlaySceneDecoration::GamePlaySceneDecoration()
    : LevelScene({decoration::frame(), /*physics=*/false, {"sounds/completion.mp3", "sounds/Deco/", 11}}) {}

void GamePlaySceneDecoration::build() {
    auto& settings = SettingsStore::instance();
    settings.setInt(keys::handOnScene, 2);

    // A black band above the top edge of the screen.
    auto band = Sprite::create("black.png");
    // Anchored at its lower left corner, so the scaling stretches it to the right and upwards from
    // its position and never down into the picture.
    band->setAnchorPoint({0, 0});
    band->setScale(9.8f, 10.0f);
    band->setPosition(0, 960);
    addChild(band, kBandZ);

    // Every visit chooses the decorations afresh.
    for (int c = 0; c < kCategories; ++c) settings.setInt(keys::makeUpThing(c), 0);

    // The local pointer keeps the tree alive until addChild takes it into the scene. root_ and the
    // nodes found below it are plain pointers that rely on the scene keeping that tree.
    auto root = LayoutLoader::load(kLayout);
    root_ = root.get();
    venueTimeline_ = runTimeline(kLayout, root_);
    root_->setPosition(0, 0);
    addChild(root, 0);

    girl_ = root_->find("Girl");
    girlTimeline_ = restingTimeline("Level3Girl.csb", girl_);
    // Starts the girl in the same spot she steps to for the side flowers; openBook later moves her
    // down to the left.
    moveGirl(0.22f, 0.22, {450, 250});

    bird_ = root_->find("bird");
    birdTimeline_ = restingTimeline("Level3Birds.csb", bird_);
    birdTimeline_->play("fly", true);

    auto burst = ParticleSystem::create("particles/explosion_1.plist");
    burst->setPosition(kCentre);
    burst_ = burst.get();
    addChild(burst, kBurstZ);
    // Kept still until a step cheers.
    burst_->stop();

    // Has to come before the setUp calls, since the tasks copy node pointers such as gridBtn_[0]
    // when they are made. Looking the nodes up later would leave those tasks without a node.
    findNodes();
    setUpBook();
    setUpFlowers();
    setUpStage();
    setUpDragThings();
    setUpPickerTasks();
    listTasks();
}

// Finds the nodes by their layout names and hides those that a later step brings in. Most names
// count from 1, so gridBtn_[0] is "gridBtn1", but "handP" and "rubDum" count from 0 and match the
// category number directly.
void GamePlaySceneDecoration::findNodes() {
    bg4_ = root_->find("bg4");
    bg4_->setVisible(false);
    for (int i = 0; i < 4; ++i) {
        vases_[i] = root_->find<Sprite>("vase" + std::to_string(i + 1));
        vases_[i]->setVisible(false);
    }
    for (int i = 0; i < 5; ++i) gridBtn_[i] = root_->find("gridBtn" + std::to_string(i + 1));
    table_ = root_->find("table");
    table_->setVisible(false);
    bookSplash_ = root_->find("bookSplash");
    bookSplash_->setVisible(false);
    // A child of the splash, so openBook brings it into view by showing the splash alone.
    closeBook_ = bookSplash_->find("closeBook");
    book1_ = root_->find("book1");
    book1_->setVisible(false);
    page1_ = root_->find("page1");
    page1_->setVisible(false);
    flowerSplash_ = root_->find("flowerSplash");
    flowerSplash_->setVisible(false);
    flowerMain_ = root_->find("flowerMain");
    flowerMain_->setVisible(false);
    flowerShadow_ = root_->find("flowerShadow");
    flowerShadow_->setVisible(false);
    for (int j = 0; j < 3; ++j) {
        const std::string n = std::to_string(j + 1);
        root_->find("flower" + n)->setVisible(false);
        flowerBtn_[j] = root_->find("flowerBtn" + n);
        flowerBtn_[j]->setVisible(false);
        gates_[j] = root_->find("gate" + n);
        gates_[j]->setVisible(false);
    }
    music1_ = root_->find("music1");
    music2_ = root_->find("music2");
    plateSplash_ = root_->find("plateSplash");
    plateSplash_->setVisible(false);
    plateBtn_ = root_->find("plateBtn");
    plateBtn_->setVisible(false);
    petalsBtn_ = root_->find("petalsBtn");
    petalsBtn_->setVisible(false);
    plate_ = root_->find("plate");
    for (int k = 0; k < 8; ++k) {
        // Looked up under the plate, so the petals move and hide with it.
        petals_[k] = plate_->find("petals" + std::to_string(k + 1));
        petals_[k]->setVisible(false);
    }
    mdummy_ = root_->find("mdummy");
    selecItem_ = root_->find<Sprite>("selecItem");
    selecItem_->setVisible(false);
    selecItem_->setLocalZOrder(1);
    // The one sprite and task for all the picker's decorations. pickDecoration gives it a picture,
    // a place and a target before each drag.
    item_ = DragTask({.node = selecItem_,
                      .target = nullptr,  // its kind's place, once picked
                      .stopsTrail = true,
                      .home = {},  // let go, it flies off instead
                      .dropped = [this] { placeDecoration(); },
                      .sentBack = [this] { dropDecoration(); }});
    for (int k = 0; k < 4; ++k) {
        handP_[k] = root_->find("handP" + std::to_string(k));
        handP_[k]->setVisible(false);
        // A decoration is dragged from the picker onto its place: the hand shows that drag.
        hints::playDrag(handP_[k], kHandAtPicker, handP_[k]->position());
        // Indexed by category: it is both the drop target and the mark shown while a decoration of
        // that kind is dragged.
        rubDum_[k] = root_->find("rubDum" + std::to_string(k));
        rubDum_[k]->setVisible(false);
    }
    grid_ = root_->find("grid");
    grid_->setVisible(false);
    doneBtn_ = root_->find("doneBtn");
    doneBtn_->setVisible(false);
    // The pulse starts while the button is still hidden and keeps running, so placeDecoration only
    // has to show the button; pressDone ends it.
    music_.scaleUpDown(doneBtn_, 0.3, 1.1f, 1.0f);
    setUpPicker();

    // The same node name as vases_[2], held a second time for applyDecoration.
    vase3_ = root_->find<Sprite>("vase3");
    sideFlower_ = root_->find<Sprite>("sideFlower");
    sideFlower_->setVisible(false);
    downCarpet_ = root_->find<Sprite>("downCarpet");
    downCarpet_->setVisible(false);
    curtain1_ = root_->find<Sprite>("curtain1");
    curtain1_->setVisible(false);
    sideFlower1_ = root_->find<Sprite>("sideFlower1");
    sideFlower1_->setVisible(false);
    curtain2_ = root_->find<Sprite>("curtain2");
    curtain2_->setVisible(false);
    root_->find("moreApps")->setScale(0);
}

// Categories count from 0 but their buttons from 1, so category 0 answers to "btn1". The three
// slots lie in one column, 94 apart (316, 222, 128), and their number has to agree with kSlots.
void GamePlaySceneDecoration::setUpPicker() {
    std::vector<std::string> buttons;
    for (int c = 0; c < kCategories; ++c) buttons.push_back("btn" + std::to_string(c + 1));
    picker_.setUp(root_, PickerConfig{
                             .panel = "grid",
                             .forwardButton = "up",
                             .backButton = "down",
                             .categoryButtons = std::move(buttons),
                             .folder = [](int c) { return "Decoration/item_" + std::to_string(c) + "/"; },
                             .smallFolder = "small/",
                             .pageCount = kPages,
                             .slotsPerPage = kSlots,
                             .slotPositions = {{62.5f, 316}, {62.5f, 222}, {62.5f, 128}},
                             .itemZ = kItemZ,
                             // This level reacts to its category buttons whenever they are hit.
                             .armedCategoriesOnly = false,
                         });
}

void GamePlaySceneDecoration::onStage() {
    // The frame's finger trail is the first of three; the other two stay still.
    for (int i = 0; i < 2; ++i) {
        auto trail = ParticleSystem::create("particles/moveParticle.plist");
        trail->setPosition(kCentre);
        ParticleSystem* raw = trail.get();
        addChild(trail, kTrailZ);
        raw->stop();
    }
    // One hand serves the hints of the book, flower and stage steps. It stays hidden until pointAt
    // places it, and pointAt starts the sway afresh each time.
    auto hand = Sprite::create("hand-XS.png");
    hand->setName("hintHand");
    hand->setPosition(kHintStart);
    hand_ = hand.get();
    addChild(hand, kHintZ);
    music_.shakeNode(hand_, 2, -5, 0.2);
    hand_->setVisible(false);
}

// ---- the order of touch checks ----

void GamePlaySceneDecoration::listTasks() {
    // A touch goes down this list from the top until an entry ends the pass, so the order matters.
    // The entries follow the order of play, and a task takes touches only while it is armed.
    tasks_.tap(stepTaps_[0]);
    tasks_.tap(closeBookTap_);
    tasks_.tap(pageTap_);
    tasks_.tap(stepTaps_[1]);
    for (DragTask& flower : flowers_) tasks_.pick(flower, TouchVerdict::Claimed);
    tasks_.tap(stepTaps_[2]);
    tasks_.pick(things_[0].task);
    tasks_.pick(things_[1].task);
    tasks_.tap(stepTaps_[3]);
    tasks_.pick(things_[2].task);
    // All petal taps sit on one button, and laying a petal arms the next entry in this same loop.
    // Claiming the touch ends the pass, so one touch lays one petal and not the whole row.
    for (TapTask& petal : petalTaps_) tasks_.tap(petal, TouchVerdict::Claimed);
    tasks_.tap(stepTaps_[4]);
    // The camera is checked among the level's own checks.
    tasks_.check([this](const TouchPoints& touch) {
        frame_.checkCamera(touch.layer);
        return TouchVerdict::GoOn;
    });
    // Opening a category or turning a page ends the handler, unclaimed.
    tasks_.check(
        [this](const TouchPoints& touch) {
            // The page arrows are tried only when no category button was hit, because the "or"
            // stops at the first true.
            return openCategory(touch.world) || turnPage(touch.world) ? TouchVerdict::NotClaimed
                                                                       : TouchVerdict::GoOn;
        },
        [this](std::vector<ArmedTask>& armed) {
            // Once the level is done the picker no longer answers, so it lists no tasks either.
            if (levelDone_) return;
            // Lists the picker's drags as they stand now: the target is the place of the category
            // currently open, and the grid's visibility is passed along because pickDecoration
            // ignores touches while it is hidden.
            addPickerTasks(picker_, Gesture::Drag, rubDum_[picker_.currentCategory], grid_->isVisible(), armed);
        });
    tasks_.check([this](const TouchPoints& touch) {
        // Comes after the category and page check, so a touch that changes the picker's contents
        // cannot also pick an item from it. The pass goes on afterwards whether or not something
        // was picked.
        pickDecoration(touch.layer, touch.world);
        return TouchVerdict::GoOn;
    });
    // Listed after the pick, which arms item_ and sets its target first.
    tasks_.carry(item_);
    tasks_.tap(doneTap_);
}
