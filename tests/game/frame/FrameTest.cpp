// The gameplay frame on its own: a probe layer holds one with a level's row
// (its entry in the list of levels) and answers touches the way a level does
// (frame first).
#include <algorithm>
#include <filesystem>
#include <memory>

#include "common/Music.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Menu.h"
#include "engine/layout/Timeline.h"
#include "engine/pictures/TextureCache.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "frame/GameplayFrame.h"
#include "levels/Levels.h"
#include "promotion/exitMenu.h"
#include "support/Harness.h"

namespace {

using engine::Vec2;
namespace fs = std::filesystem;

// The frame row of level `number`, as the level itself takes it.
FrameConfig row(int number) { return levels::byNumber(number)->frame(); }

// A level reduced to its frame; its root holds the nodes a photo hides.
class FrameProbe : public engine::Layer {
public:
    explicit FrameProbe(FrameConfig config) : frame(std::move(config), music) {}

    // Builds the least a level needs: a swallowing touch listener that asks the frame first, a
    // root node holding the nodes a photo hides, and the frame itself. The hidden nodes are made
    // before frame.setUp() is given the root, so the tree is complete by then.
    bool init() override {
        if (!Layer::init()) return false;
        auto touch = engine::TouchListener::create();
        touch->setSwallowTouches(true);
        touch->onTouchBegan = [this](const engine::Touch& t) {
            // The verdict is kept for the tests. Only Claimed claims the touch; GoOn and
            // NotClaimed both return false to the dispatcher.
            verdict = frame.touchBegan(t);
            ++touches;
            return verdict == TouchVerdict::Claimed;
        };
        touch->onTouchEnded = [this](const engine::Touch&) { frame.touchEnded(); };
        engine::Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(touch, this);
        auto levelRoot = engine::Node::create();
        root = levelRoot.get();
        addChild(levelRoot, 0);
        for (const PhotoHidden& h : frame.config().photoHides) makePath(h.path);
        frame.setUp(this, root);
        return true;
    }
    void onEnter() override {
        frame.enterStage();
        Layer::onEnter();
    }

    // Not owned here; the layer's child list keeps the node alive after init() returns.
    engine::Node* root = nullptr;
    // Must stay declared before frame: members are built in declaration order, and frame's
    // constructor is handed music.
    Music music;
    GameplayFrame frame;
    // The latest answer of frame.touchBegan(). It starts as Claimed, so a test that expects
    // NotClaimed or GoOn cannot pass before a touch has arrived.
    TouchVerdict verdict = TouchVerdict::Claimed;
    // Counts presses only, not lifts, and shows whether a screen that was left still hears
    // touches.
    int touches = 0;

private:
    // Creates the missing nodes along a slash-separated path below root and reuses those already
    // there, so paths with a common start share their parents. For "grid/up" the first pass finds
    // the slash at 4, makes "grid" and moves start to 5; the second finds no slash, makes "up"
    // inside it and stops.
    void makePath(const std::string& path) {
        engine::Node* at = root;
        for (size_t start = 0; start <= path.size();) {
            size_t slash = path.find('/', start);
            std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            engine::Node* next = at->child(name);
            if (!next) {
                auto n = engine::Node::create();
                n->setName(name);
                next = n.get();
                at->addChild(n);
            }
            at = next;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
    }
};

class FrameTest : public harness::GameTest {
protected:
    // Set by start(); the running scene owns the layer.
    FrameProbe* probe = nullptr;

    FrameProbe* start(FrameConfig config) {
        auto scene = engine::Scene::create();
        scene->setScreenName("FrameProbe");
        auto layer = engine::createNode<FrameProbe>(std::move(config));
        probe = layer.get();
        scene->addChild(layer);
        runScene(scene);
        return probe;
    }

    // The frame's own sounds and gate, in order.
    std::vector<std::string> frameEvents() const {
        std::vector<std::string> out;
        // Effects and stops pass unfiltered. Of the setting lines only touchState and
        // HandPointerPosition stay, so a write to another key does not disturb the expected order.
        for (const auto& line : timeline({"effect", "effects-stop-all", "setting"}))
            if (line.rfind("setting:", 0) != 0 || line.find("touchState") != std::string::npos ||
                line.find("HandPointerPosition") != std::string::npos)
                out.push_back(line);
        return out;
    }

    // A spot of the camera clear of the sound button (which overlaps it and would take the touch).
    Vec2 cameraSpot() const { return probe->convertToWorldSpace(probe->frame.camera()->position() - Vec2(0, 28)); }

    // Reads the flag of the item's parent; the item's own flag is not looked at.
    bool soundButtonShown() const { return probe->music.soundItem()->parent()->isVisible(); }
};

// All frame buttons on one spot, so a tap there shows which checks run and in what order.
FrameConfig stacked(FrameConfig f) {
    for (ButtonSpot* b : {&f.home, &f.next, &f.camera}) {
        b->position = {300, 300};
        b->shown = true;
    }
    f.nextLevel = 0;  // no level scene is built; the steps before the switch still run
    return f;
}

// Event lines as timeline() spells them, a kind and then its detail after a colon. The stop has no
// detail and is the bare kind.
const char* const kGateShut = "setting:touchState=false";
const char* const kStopAll = "effects-stop-all";
const char* const kClick = "effect:sounds/selection.mp3";
const char* const kCamera = "effect:sounds/camera.mp3";
const char* const kCheer = "effect:sounds/completion.mp3";
const char* const kHandHome = "setting:HandPointerPosition=2";

struct OrderCase {
    const char* scene;
    int level;
    std::vector<std::string> events;
    TouchVerdict verdict;
};

class FrameOrderTest : public FrameTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(FrameOrderTest, EachSceneRunsItsChecksInItsOrder) {
    const OrderCase& c = GetParam();
    start(stacked(row(c.level)));
    clearEvents();
    down({300, 300});
    EXPECT_EQ(frameEvents(), c.events);
    EXPECT_EQ(probe->verdict, c.verdict);
    EXPECT_TRUE(probe->frame.trail()->isActive()) << "the trail ran wherever it stands in the order";
    EXPECT_EQ(probe->frame.trail()->position(), Vec2(300, 300));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, FrameOrderTest,
    ::testing::Values(
        // Camera before home: the photo ends the handler.
        OrderCase{"shopping", 1, {kGateShut, kCamera, kCheer}, TouchVerdict::NotClaimed},
        // Home, next and camera each go on, then the trail; once home has
        // begun to leave the scene, next's click and the camera's sounds stay silent.
        OrderCase{"breakfast", 2, {kGateShut, kStopAll, kClick, kStopAll, kGateShut, kGateShut},
                  TouchVerdict::GoOn},
        // Home ends it; the camera is not a frame check here.
        OrderCase{"decoration", 3, {kStopAll, kClick, kHandHome}, TouchVerdict::NotClaimed},
        OrderCase{"makeUp", 4, {kStopAll, kClick, kHandHome}, TouchVerdict::NotClaimed},
        OrderCase{"wedding", 5, {kGateShut, kStopAll, kClick, kStopAll, kGateShut, kGateShut},
                  TouchVerdict::GoOn}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.scene); });

TEST_F(FrameTest, ALockedSceneIgnoresTouchesAndAClosedGateDoesNot) {
    start(row(1));
    probe->frame.setSceneLocked(true);
    clearEvents();
    tap(centreOf("frameHome"));
    EXPECT_EQ(probe->verdict, TouchVerdict::NotClaimed);
    EXPECT_FALSE(probe->frame.trail()->isActive());
    EXPECT_TRUE(frameEvents().empty());
    EXPECT_FALSE(events("log", "text", " __ 1  __ e = 1").empty());

    probe->frame.setSceneLocked(false);
    probe->music.disableSceneTouch();
    clearEvents();
    down(centreOf("frameHome"));
    EXPECT_EQ(frameEvents(), (std::vector<std::string>{kStopAll, kClick}));
    step(0.6);
    EXPECT_EQ(screen(), "MainMenu");
}

TEST_F(FrameTest, AfterHomeTheOldSceneHearsNothing) {
    start(row(3));
    step(1.1);  // the exit dialog answers the back key once it has settled
    FrameProbe* old = probe;
    down(centreOf("frameHome"));
    int touches = old->touches;
    up(centreOf("frameHome"));
    tap(Vec2(480, 320));
    backKey();
    EXPECT_EQ(old->touches, touches);
    EXPECT_FALSE(setting("exitVisible", false)) << "the old dialog did not open";
}

TEST_F(FrameTest, APhotoShowsTheNewPictureAndSaveOrCrossBringTheFrameBack) {
    FrameConfig f = row(1);
    f.camera.shown = true;
    start(f);
    probe->setScale(1.5f);
    const std::string photo = dataDir + "/GalleryImageName.png";
    std::vector<engine::Texture*> shown;
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        // Something changes between the two photos.
        probe->frame.burst()->setPosition({100.0f + 300 * shot, 100});
        tap(cameraSpot());
        EXPECT_FLOAT_EQ(probe->scale(), 1.0f) << "photographed at normal size";
        EXPECT_FALSE(probe->frame.home()->isVisible());
        EXPECT_FALSE(probe->frame.camera()->isVisible());
        EXPECT_FALSE(soundButtonShown());
        EXPECT_EQ(engine::Director::instance().textureCache().count(), 0u);
        renderFrame();
        ASSERT_TRUE(fs::exists(photo));
        EXPECT_EQ(probe->frame.snapshot().timeline()->currentAnimation(), "snap");
        shown.push_back(probe->frame.snapshot().picture()->texture());
        EXPECT_EQ(shown.back(), engine::Director::instance().textureCache().getForPath(photo).get());
        step(3.4);
        EXPECT_FALSE(setting("touchState", true)) << "the gate stays shut while the popup comes in";
        step(0.2);
        EXPECT_TRUE(setting("touchState", false));
        // Let the popup finish coming in before pressing its buttons.
        step(1.0);
        clearEvents();
        if (shot == 0) {
            tap(centreOf("frame/save"));
            EXPECT_EQ(timeline({"effect", "anim"}),
                      (std::vector<std::string>{"effect:sounds/save.mp3", "anim:snapShot.csb.snapOut"}));
        } else {
            tap(centreOf("frame/cross"));
            EXPECT_EQ(timeline({"effect", "anim"}), (std::vector<std::string>{"anim:snapShot.csb.snapOut"}));
            EXPECT_GT(probe->frame.snapshot().cross()->numberOfRunningActions(), 0);
        }
        EXPECT_TRUE(probe->frame.home()->isVisible());
        EXPECT_TRUE(probe->frame.next()->isVisible());
        EXPECT_TRUE(probe->frame.camera()->isVisible());
        EXPECT_TRUE(soundButtonShown());
        step(1.5);
    }
    EXPECT_NE(shown[0], shown[1]) << "the second photo is read afresh";
    EXPECT_TRUE(events("capture", "ok", "false").empty());
}

// The photo's timer does not reopen the gate under a quit dialog opened while
// the popup came in: the sound button, back once the popup is crossed out,
// stays inert until the dialog closes and its own timer reopens the gate.
TEST_F(FrameTest, APhotoLeavesTheGateClosedUnderTheQuitDialog) {
    FrameConfig f = row(5);
    start(f);
    tap(cameraSpot());
    renderFrame();
    step(0.5);
    backKey();
    ASSERT_TRUE(setting("exitVisible", false));
    step(4.0);
    EXPECT_FALSE(setting("touchState", true)) << "the photo's 3.5 s timer left it shut";
    tap(centreOf("frame/cross"));
    EXPECT_TRUE(probe->frame.photoShowing()) << "the cross under the open dialog does not answer";
    EXPECT_FALSE(soundButtonShown());
    backKey();
    step(1.6);
    EXPECT_TRUE(setting("touchState", false)) << "the dialog's close reopens it";
    tap(centreOf("frame/cross"));
    EXPECT_TRUE(soundButtonShown()) << "the cross answers once the dialog has closed";
}

// The photo popup is modal, and what a child sees of it must be what
// answers: while it shows, nothing of the level or of the frame is drawn
// over it, at whatever local z-order it was added to the layer or to the
// level's root (the celebration bursts at 5 and 6, the finger trail at 6, a
// level's hint or black band higher up). The quit dialog is drawn over it
// (ExitDialog.OverThePhotoItIsDrawnOnTop).
class FramePopupOnTopTest : public FrameTest, public ::testing::WithParamInterface<int> {};

TEST_P(FramePopupOnTopTest, NothingOfTheLevelIsDrawnOverThePhoto) {
    FrameConfig f = row(GetParam());
    f.camera.shown = true;
    start(f);
    for (engine::Node* parent : {static_cast<engine::Node*>(probe), probe->root}) {
        auto high = engine::Sprite::create("home.png");
        high->setPosition({480, 320});
        parent->addChild(high, 20);
    }
    probe->frame.burst()->restart();
    tap(cameraSpot());
    renderFrame();
    step(1.0);
    std::vector<engine::DrawItem> drawn;
    engine::collectDrawList(scene(), drawn);
    const engine::Node* popup = probe->frame.snapshot().root();
    // The popup itself, or the quit dialog (closed, it draws only its empty layer).
    auto popupOrDialog = [popup](const engine::Node* n) {
        for (; n; n = n->parent())
            if (n == popup || dynamic_cast<const exitMenu*>(n)) return true;
        return false;
    };
    auto it = std::find_if(drawn.begin(), drawn.end(), [popup](const engine::DrawItem& d) { return d.node == popup; });
    ASSERT_NE(it, drawn.end()) << "the popup is drawn";
    for (; it != drawn.end(); ++it)
        EXPECT_TRUE(popupOrDialog(it->node))
            << "drawn over the photo: " << it->node->name() << " at z " << it->node->localZOrder();
}

INSTANTIATE_TEST_SUITE_P(Scenes, FramePopupOnTopTest, ::testing::Values(1, 2, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param); });

TEST_F(FrameTest, AFailedPhotoShowsNoPopupAndGivesTheFrameBack) {
    FrameConfig f = row(1);
    f.camera.shown = true;
    start(f);
    // A folder where the picture should go: the capture cannot be written.
    fs::create_directories(dataDir + "/GalleryImageName.png");
    tap(cameraSpot());
    renderFrame();
    EXPECT_FALSE(events("capture", "ok", "false").empty());
    EXPECT_EQ(probe->frame.snapshot().timeline()->currentAnimation(), "");
    EXPECT_TRUE(probe->frame.home()->isVisible());
    EXPECT_TRUE(probe->frame.camera()->isVisible());
    EXPECT_TRUE(soundButtonShown());
    step(0.1);
    EXPECT_FALSE(setting("touchState", true));
    step(0.15);
    EXPECT_TRUE(setting("touchState", false));
}

struct NoPopupCase {
    const char* scene;
    int level;
    bool gridShownAfter;
};

class FrameNoPopupTest : public FrameTest, public ::testing::WithParamInterface<NoPopupCase> {};

TEST_P(FrameNoPopupTest, WithoutPopupThePhotoRestoresTheSceneAtOnce) {
    FrameConfig f = row(GetParam().level);
    f.camera.shown = true;
    start(f);
    engine::Node* grid = probe->root->find("grid");
    ASSERT_TRUE(probe->frame.checkCamera(probe->frame.camera()->position()));
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(probe->root->find("btn1")->isVisible());
    renderFrame();
    EXPECT_TRUE(setting("touchState", false));
    EXPECT_EQ(grid->isVisible(), GetParam().gridShownAfter);
    EXPECT_TRUE(probe->root->find("btn1")->isVisible());
    EXPECT_TRUE(probe->frame.home()->isVisible());
    EXPECT_TRUE(soundButtonShown());
}

INSTANTIATE_TEST_SUITE_P(Scenes, FrameNoPopupTest,
                         ::testing::Values(NoPopupCase{"decoration", 3, true},
                                           // The make-up grid is left closed.
                                           NoPopupCase{"makeUp", 4, false}),
                         [](const ::testing::TestParamInfo<NoPopupCase>& info) {
                             return std::string(info.param.scene);
                         });

TEST_F(FrameTest, TheCameraOfDecorationAndMakeUpAnswersOnlyWhileVisible) {
    start(stacked(row(4)));
    probe->frame.camera()->setVisible(false);
    EXPECT_FALSE(probe->frame.checkCamera({300, 300}));
    probe->frame.camera()->setVisible(true);
    EXPECT_TRUE(probe->frame.checkCamera({300, 300}));
}

}  // namespace
