/*
 * Pins down when the director acts, counted in frames: scene changes, fades, stopping,
 * fast-forwarding and tasks from other threads. Scenes write each hook with its frame number into
 * a log the fixture owns, and comparing the whole log checks order and timing together. A replaced
 * scene, a fast-forward or a posted task takes effect only once a frame runs, so tests make the
 * request first and then call steps. A frame here is 1/30 s of game time, which is why a 1/30 s
 * wait ticks once a frame.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/actions/Dsl.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Scene.h"
#include "engine/support/EngineFixture.h"

using namespace engine;
using namespace engine::actions;

namespace {


// A scene that records its hooks with the frame they ran on.
class Stage : public Scene {
public:
    Stage(std::string n, std::vector<std::string>* log) : log_(log) { setScreenName(std::move(n)); }
    // The note comes before the base hook, so the entry precedes whatever the base class does in
    // turn.
    void onEnter() override { note("enter"); Scene::onEnter(); }
    void onEnterTransitionDidFinish() override { note("done"); Scene::onEnterTransitionDidFinish(); }
    void onExit() override { note("exit"); Scene::onExit(); }
private:
    // Gives entries such as "B.enter@1". The frame is read when the hook runs, not when the change
    // was asked for.
    void note(const char* what) {
        log_->push_back(screenName() + "." + what + "@" + std::to_string(Director::instance().frameCount()));
    }
    // Not owned. It must stay valid until the scene has left the stage, because onExit still
    // writes through it.
    std::vector<std::string>* log_;
};

RefPtr<Stage> stage(const char* name, std::vector<std::string>* log) { return createNode<Stage>(name, log); }

using Log = std::vector<std::string>;

// The log outlives the scenes: TearDown's reset makes them leave the stage.
class Directing : public EngineTest {
protected:
    Log log;
};

TEST_F(Directing, FirstSceneEntersAndFinishesAtOnce) {
    // With no scene before it there is nothing to fade from, so both hooks run inside this call,
    // before any frame.
    director().runWithScene(stage("Menu", &log));
    EXPECT_EQ(log, (Log{"Menu.enter@0", "Menu.done@0"}));
    EXPECT_EQ(traced("scene", "name", "Menu"), 1);
}

TEST_F(Directing, FadeEntersTheNewSceneAtItsStartAndSwapsAtItsEnd) {
    struct Case {
        double fadeSec;
        int fadeFrames;
    };
    for (const Case c : {Case{0.5, 15}, Case{1.0, 30}, Case{0.1, 3}}) {
        SCOPED_TRACE(c.fadeSec);
        // Each case needs the frame count back at 0, as the expected entries start at frame 1. The
        // log is cleared afterwards to drop what earlier scenes wrote.
        SetUp();
        log.clear();
        auto a = stage("A", &log);
        auto b = stage("B", &log);
        director().runWithScene(a);
        log.clear();
        int oldTicks = 0, newTicks = 0;
        a->runAction(forever(seq(wait(1.0 / 30), call([&] { ++oldTicks; }))));
        b->runAction(forever(seq(wait(1.0 / 30), call([&] { ++newTicks; }))));
        director().replaceScene(b, c.fadeSec);
        EXPECT_EQ(director().runningScene(), a.get());  // the change waits for the next frame
        steps(1);
        EXPECT_EQ(log, (Log{"B.enter@1"}));
        EXPECT_TRUE(director().isInTransition());
        EXPECT_EQ(director().transition().from, a.get());
        EXPECT_EQ(director().transition().to, b.get());
        steps(c.fadeFrames / 2 - 1);
        // An odd fade has no frame exactly half-way: 15 frames are checked at frame 7, where 7/15
        // is 0.033 short of 0.5, just the half frame allowed. The 1e-9 absorbs rounding at that
        // edge.
        EXPECT_NEAR(director().transition().progress, 0.5, 0.5 / c.fadeFrames + 1e-9);
        steps(c.fadeFrames - c.fadeFrames / 2);
        const std::string end = std::to_string(c.fadeFrames);
        EXPECT_EQ(log, (Log{"B.enter@1", "A.exit@" + end, "B.done@" + end}));
        EXPECT_FALSE(director().isInTransition());
        EXPECT_EQ(director().runningScene(), b.get());
        // Both scenes ran during the fade. B's chain began in the frame B entered
        // (frame 1), so its first 1/30 s wait ended on frame 2.
        EXPECT_EQ(oldTicks, c.fadeFrames);
        EXPECT_EQ(newTicks, c.fadeFrames - 1);
    }
}

TEST_F(Directing, ReplaceDuringAFadeWaitsForItAndTheLatestWins) {
    director().runWithScene(stage("A", &log));
    director().replaceScene(stage("B", &log), 0.5);
    steps(2);
    director().replaceScene(stage("C", &log), 0);
    director().replaceScene(stage("D", &log), 0);
    steps(20);
    // C is dropped without a single hook. The fade ends on frame 15 and D cuts in on 16; in a cut
    // the old scene exits before the new one enters, the reverse of a fade.
    EXPECT_EQ(log, (Log{"A.enter@0", "A.done@0", "B.enter@1", "A.exit@15", "B.done@15", "B.exit@16",
                        "D.enter@16", "D.done@16"}));
}

TEST_F(Directing, StoppedAnimationFreezesEverything) {
    auto s = Scene::create();
    director().runWithScene(s);
    int ticks = 0;
    s->runAction(forever(seq(wait(1.0 / 30), call([&] { ++ticks; }))));
    director().stopAnimation();
    steps(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(director().frameCount(), 0);
    director().startAnimation();
    steps(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_NEAR(director().gameTime(), 2.0 / 30, 1e-12);
}

// Every step of a chain runs, in order, the clock standing, up to the one
// that says it is done; the rest runs on at its own pace.
TEST_F(Directing, FastForwardRunsTheStepsAheadUntilDone) {
    auto s = Scene::create();
    director().runWithScene(s);
    Log steps_;
    bool offered = false;
    s->runAction(seq(wait(5), call([&] { steps_.push_back("a"); }), wait(5), call([&] { steps_.push_back("b"); }),
                     wait(5), call([&] { offered = true; }), wait(5), call([&] { steps_.push_back("after"); })));
    steps(3);
    director().fastForwardActions(60, [&] { return offered; });
    EXPECT_TRUE(steps_.empty()) << "not before the next frame";
    steps(1);
    EXPECT_EQ(steps_, (Log{"a", "b"}));
    EXPECT_TRUE(offered);
    EXPECT_NEAR(director().gameTime(), 4.0 / 30, 1e-12) << "the clock stood";
    // The last 5 s wait was not skipped: 4 s on it still holds, and 6 s on it has ended.
    steps(30 * 4);
    EXPECT_EQ(steps_, (Log{"a", "b"}));
    steps(30 * 2);
    EXPECT_EQ(steps_, (Log{"a", "b", "after"}));
}

TEST_F(Directing, TasksPostedFromOtherThreadsRunOnTheNextFrame) {
    std::atomic<int> ran{0};
    std::thread worker([&] { MainThread::post([&] { ran = ran + 1; }); });
    // Joining first makes sure the task is already posted, so the 0 below shows that it waits for
    // a frame.
    worker.join();
    EXPECT_EQ(ran, 0);
    steps(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(Directing, EndAndResetRestoreDefaults) {
    director().setAnimationInterval(0.1);
    director().end(3);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().exitCode(), 3);
    director().reset();
    EXPECT_FALSE(director().hasEnded());
    EXPECT_DOUBLE_EQ(director().animationInterval(), 1.0 / 30);
    EXPECT_EQ(director().visibleSize(), Size(960, 640));
    EXPECT_EQ(director().runningScene(), nullptr);
}

}  // namespace
