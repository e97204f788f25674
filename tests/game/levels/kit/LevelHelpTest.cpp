// Help for the youngest, switched on in the parents' corner: the hint hand
// for a task left waiting, with the gesture the task needs, and a touch
// during an entrance skipping to the first task with every step's effect
// kept. Off, a level makes no help at all.
#include <string>

#include "engine/actions/Dsl.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "levels/Levels.h"
#include "levels/kit/DragTask.h"
#include "levels/kit/LevelHelp.h"
#include "levels/kit/LevelScene.h"
#include "levels/kit/TapTask.h"
#include "levels/wedding/GamePlaySceneWedding.h"
#include "levels/wedding/WeddingTimings.h"
#include "common/Screens.h"
#include "support/Harness.h"

namespace {

using engine::Vec2;
using namespace engine::actions;

constexpr Vec2 kThing{300, 300}, kTarget{700, 300};
constexpr double kEntranceSec = 12;

engine::Node* boxAt(engine::Node* parent, Vec2 at, const char* name) {
    auto n = engine::Node::create();
    n->setContentSize({60, 60});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(at);
    n->setName(name);
    parent->addChild(n);
    return n.get();
}

// One thing to tap, drag or rub onto a target, offered at the end of a
// spoken entrance that writes a setting and places a node on its way.
class ProbeLevel : public LevelScene {
public:
    ProbeLevel() : LevelScene({}) {}
    static engine::RefPtr<engine::Scene> createScene() { return newScene<ProbeLevel>(); }

    Gesture gesture = Gesture::Drag;
    engine::Node* thing = nullptr;
    engine::Node* target = nullptr;
    engine::Node* placed = nullptr;
    TapTask tap;
    DragTask drag;

    void offer() {
        if (gesture == Gesture::Tap) {
            tap.arm();
            return;
        }
        DragTaskConfig c{.node = thing, .target = target, .home = kThing};
        if (gesture == Gesture::Rub) c.rubbed = [] {};
        drag = DragTask(c);
        drag.arm();
    }

private:
    void build() override {
        auto root = engine::Node::create();
        root_ = root.get();
        addChild(root);
        thing = boxAt(root_, kThing, "thing");
        target = boxAt(root_, kTarget, "target");
        placed = boxAt(root_, {0, 0}, "placed");
        tap = TapTask({.node = thing});
        tasks_.tap(tap);
        tasks_.pick(drag);
    }
    void playEntrance() override {
        runAction(seq(sound("sounds/popUpCome.mp3"), wait(kEntranceSec / 2),
                      call([] { engine::SettingsStore::instance().setInt("probeStep", 1); }),
                      call([this] { placed->setPosition({480, 100}); }), sound("sounds/popUp/1.mp3"),
                      wait(kEntranceSec / 2), call([this] { offer(); })));
    }
};

class LevelHelpTest : public harness::GameTest {
protected:
    void TearDown() override {
        engine::AudioEngine::instance().setMuted(false);
        GameTest::TearDown();
    }
    ProbeLevel* start(bool help, Gesture gesture = Gesture::Drag) {
        engine::SettingsStore::instance().setBool("parentsHelp", help);
        auto scene = ProbeLevel::createScene();
        level_ = dynamic_cast<ProbeLevel*>(scene->children().front().get());
        level_->gesture = gesture;
        runScene(scene);
        return level_;
    }
    engine::Node* hand() const { return level_->help() ? level_->help()->hand() : nullptr; }
    bool handShown() const { return hand() && hand()->isVisible(); }
    ProbeLevel* level_ = nullptr;
};

engine::RecordingBackend& device() {
    return *static_cast<engine::RecordingBackend*>(engine::AudioEngine::instance().backend());
}

TEST_F(LevelHelpTest, ATaskLeftWaitingGetsTheHandWithTheGestureItNeeds) {
    const struct {
        Gesture gesture;
        const char* name;
        Vec2 afterASecondAndAHalf;  // where the hand's fingertip is by then
    } cases[] = {
        {Gesture::Tap, "tap: it presses on the thing", kThing},
        {Gesture::Drag, "drag: it carries the thing to the target", kTarget},
        {Gesture::Rub, "rub: it works over the target", kTarget},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeLevel* level = start(true, c.gesture);
        step(kEntranceSec + 0.1);
        ASSERT_FALSE(level->armedTasks().empty());
        step(LevelHelp::kWaitSec - 0.5);
        EXPECT_FALSE(handShown()) << "not before the wait";
        step(0.8);  // the hand comes at the help's next look, a fraction of a second later
        ASSERT_TRUE(handShown());
        EXPECT_LT(hand()->position().distance(kThing), 1.0f) << "it starts on the thing";
        step(1.5);
        EXPECT_LT(hand()->position().distance(c.afterASecondAndAHalf), 40.0f);
        // A touch anywhere takes it away, and the wait starts again.
        tap(Vec2(900, 600));
        EXPECT_FALSE(handShown());
        step(LevelHelp::kWaitSec - 0.5);
        EXPECT_FALSE(handShown());
        step(0.8);
        EXPECT_TRUE(handShown());
    }
}

TEST_F(LevelHelpTest, NoHandWhileTheLevelShowsItsOwn) {
    ProbeLevel* level = start(true);
    auto own = engine::Sprite::create("hand-XS.png");
    own->setPosition({100, 500});
    level->addChild(own);
    step(kEntranceSec + LevelHelp::kWaitSec + 1);
    EXPECT_FALSE(handShown());
    own->setVisible(false);
    step(0.3);
    EXPECT_TRUE(handShown());
}

// The skip runs the entrance's steps, in order, at once: the setting is
// written, the node placed, its sounds asked for but not heard; after it the
// level's sound is back.
TEST_F(LevelHelpTest, ATouchDuringTheEntranceSkipsToTheFirstTaskKeepingEveryStep) {
    ProbeLevel* level = start(true);
    step(1.0);
    const long long heardBefore = device().startedEffectCount();
    tap(Vec2(900, 600));
    stepFrames(1);
    EXPECT_FALSE(level->armedTasks().empty()) << "the first task is offered";
    EXPECT_LT(now(), 1.2);
    EXPECT_EQ(settingInt("probeStep", 0), 1);
    EXPECT_EQ(level->placed->position(), Vec2(480, 100));
    EXPECT_EQ(events("effect", "file", "sounds/popUp/1.mp3").size(), 1u);
    EXPECT_EQ(device().startedEffectCount(), heardBefore) << "the skipped line is not heard";
    EXPECT_FALSE(engine::AudioEngine::instance().isMuted());
    // A second touch, with the task offered, skips nothing more and works as always.
    drag(kThing, kTarget, 5);
    EXPECT_TRUE(level->armedTasks().empty());
}

TEST_F(LevelHelpTest, AllSoundOffHoldsThroughASkip) {
    engine::SettingsStore::instance().setBool("parentsAllSoundOff", true);
    engine::AudioEngine::instance().setMuted(true);
    start(true);
    step(1.0);
    tap(Vec2(900, 600));
    stepFrames(2);
    EXPECT_TRUE(engine::AudioEngine::instance().isMuted());
}

TEST_F(LevelHelpTest, OffALevelHasNoHelpAndAnEntranceTakesItsTime) {
    ProbeLevel* level = start(false);
    EXPECT_EQ(level->help(), nullptr);
    step(1.0);
    tap(Vec2(900, 600));
    step(kEntranceSec - 2);
    EXPECT_TRUE(level->armedTasks().empty());
    step(1.5);
    EXPECT_FALSE(level->armedTasks().empty());
    EXPECT_EQ(scene()->findOrNull("levelHelp"), nullptr);
}

// The tailor shop's spoken entrance, skipped at two seconds, runs exactly the
// steps it runs without help, up to the tape.
TEST_F(LevelHelpTest, TheTailorsEntranceSkippedRunsTheSameStepsUpToTheTape) {
    const std::vector<std::string> kinds = {"anim", "setting", "effect", "scene"};
    auto toTheTape = [&](bool help) {
        engine::Director::instance().reset();
        engine::trace::clearMemory();
        engine::SettingsStore::instance().setBool("parentsHelp", help);
        clearEvents();
        runScene(screens::level(1));
        auto* shop = dynamic_cast<LevelScene*>(scene()->children().front().get());
        step(2.0);
        if (help) {
            tap(Vec2(600, 150));
            stepFrames(1);
        } else {
            for (int i = 0; i < 30 * 60 && shop->armedTasks().empty(); ++i) stepFrames(1);
            stepFrames(1);
        }
        EXPECT_FALSE(shop->armedTasks().empty());
        auto seen = timeline(kinds);
        std::erase_if(seen, [](const std::string& l) { return l.rfind("setting:parentsHelp", 0) == 0; });
        return seen;
    };
    const auto plain = toTheTape(false);
    const auto skipped = toTheTape(true);
    EXPECT_GT(plain.size(), 20u);
    EXPECT_EQ(skipped, plain);
}

// The photo popup is modal: while it shows no hint points at a task beside
// it (the ceremony's tick, pulsing just below the photo, does not answer
// then); once the photo is saved the tick gets the hand again.
TEST_F(LevelHelpTest, NoHandWhileThePhotoShows) {
    engine::SettingsStore::instance().setBool("parentsHelp", true);
    runScene(GamePlaySceneWedding::createScene());
    auto* level = dynamic_cast<GamePlaySceneWedding*>(scene()->children().front().get());
    step(wedding::timing::kButtonsReadySec + 0.1);
    tap("DressUpBg/btn0");
    step(0.4);
    dropOn(centreOf("DressUpBg/grid/slot1"), centreOf("DressUpBg/applyitem0"));
    step(PickCarrier::kSettleSec + 0.5);
    ASSERT_TRUE(level->tickArmed());
    tap(level->frame().camera()->position());
    renderFrame();
    step(LevelHelp::kWaitSec + 2);
    ASSERT_TRUE(level->frame().photoShowing());
    EXPECT_FALSE(level->help()->hand()->isVisible()) << "it points at the tick beside the photo";
    tap("frame/save");
    step(LevelHelp::kWaitSec + 1);
    EXPECT_TRUE(level->help()->hand()->isVisible());
}

// In every level, with help on, the first task gets the hand once it has
// waited: the tape, the sugar, the first category buttons, whatever it is.
TEST_F(LevelHelpTest, EveryLevelsFirstTaskGetsTheHand) {
    for (const LevelEntry* entry : levels::all()) {
        SCOPED_TRACE(entry->sceneName);
        engine::Director::instance().reset();
        engine::SettingsStore::instance().setBool("parentsHelp", true);
        runScene(screens::level(entry->number));
        auto* level = dynamic_cast<LevelScene*>(scene()->children().front().get());
        step(2.0);
        tap(Vec2(600, 150));  // during the entrance: on to the first task (where it is not offered yet)
        // The wait counts from the touch, or from a task offered later (the venue's first step, at 4 s).
        for (int i = 0; i < 30 * 12 && !level->help()->hand()->isVisible(); ++i) stepFrames(1);
        ASSERT_TRUE(level->help()->hand()->isVisible());
        EXPECT_LT(now(), 2.0 + 2 * LevelHelp::kWaitSec);
        const engine::Node* thing = level->armedTasks().front().node;
        const Vec2 centre = thing->convertToWorldSpace({thing->contentSize().width / 2, thing->contentSize().height / 2});
        const Vec2 fingertip = level->help()->convertToWorldSpace(level->help()->hand()->position());
        EXPECT_LT(fingertip.distance(centre), 2.0f) << "it starts on the first task's thing";
    }
}

}  // namespace
