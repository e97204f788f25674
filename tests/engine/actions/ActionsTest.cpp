/*
 * Checks the action system by counting frames. A test starts actions on a node, moves the director
 * on with steps(), and compares the end values, or the frame numbers its callbacks noted, with
 * what the lengths in seconds should give. The director is shared state, so tests that try several
 * frame lengths reset it and build the scene again before each case. The later tests cover nodes
 * that are removed, stopped, taken off the stage or moved while their actions run.
 */
#include <cmath>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Dsl.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/support/EngineFixture.h"

using namespace engine;
using namespace engine::actions;

namespace {

// Gives a test a running scene with one plain node in it. The fixture holds a reference to both,
// so a node taken out of the scene lives on until the test also clears its own pointer.
class Actions : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director().runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    long long frame() { return director().frameCount(); }
    // The first frame at or after `sec` for a frame of `dt` seconds.
    static long long expectedFrame(double sec, double dt) { return static_cast<long long>(std::ceil(sec / dt - 1e-6)); }

    RefPtr<Scene> scene;
    RefPtr<Node> node;
};

struct WaitCase {
    double waitSec;
    double frameSec;
};

TEST_F(Actions, WaitEndsOnTheFirstFrameAtOrAfterItsLength) {
    // The lengths include some that are not whole frames: 3.333 s at 30 fps is 99.99 frames and
    // must end on frame 100, and 0.05 s with frames of 0.1 s ends on frame 1.
    const WaitCase cases[] = {{1.5, 1.0 / 30}, {0.1, 1.0 / 30}, {3.333, 1.0 / 30}, {0.5, 1.0 / 60},
                              {1.0, static_cast<double>(0.033333335f)}, {0.05, 0.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.waitSec << " s at " << c.frameSec << " s a frame");
        director().reset();
        SetUp();
        director().setAnimationInterval(c.frameSec);
        long long endedOn = -1;
        node->runAction(seq(wait(c.waitSec), call([&] { endedOn = frame(); })));
        steps(static_cast<int>(c.waitSec / c.frameSec) + 3);
        // Absolute frame numbers are compared, so the count has to start from 0 after the reset.
        // The small amount expectedFrame takes off before rounding up keeps a quotient a hair
        // above 3 from becoming 4.
        EXPECT_EQ(endedOn, expectedFrame(c.waitSec, c.frameSec));
    }
}

// A chain that loses its leftover time slips a frame every few rounds.
TEST_F(Actions, ForeverChainsOfWaitsNeverDrift) {
    const double frameLengths[] = {1.0 / 30, 1.0 / 60, static_cast<double>(0.033333335f), 1.0 / 24};
    for (double dt : frameLengths) {
        SCOPED_TRACE(testing::Message() << "frame " << dt);
        director().reset();
        SetUp();
        director().setAnimationInterval(dt);
        std::vector<long long> ends;
        node->runAction(forever(seq(wait(1.0), wait(2.333), call([&] { ends.push_back(frame()); }))));
        const int rounds = 60;
        steps(static_cast<int>(rounds * 3.333 / dt) + 2);
        ASSERT_GE(ends.size(), static_cast<std::size_t>(rounds));
        // The expected frame comes from the total time, not from the round before. At 60 fps a
        // round is 199.98 frames, so round 50 ends on frame 9999; waits that each started afresh
        // on a whole frame would take 200 a round and end on 10000.
        for (int k = 1; k <= rounds; ++k) EXPECT_EQ(ends[k - 1], expectedFrame(k * 3.333, dt)) << "round " << k;
    }
}

TEST_F(Actions, RepeatCarriesLeftoverAcrossRoundsAndInstantsShareTheFrame) {
    std::vector<long long> ticks;
    std::vector<std::string> order;
    node->runAction(seq(repeat(seq(wait(0.7), call([&] { ticks.push_back(frame()); })), 5),
                        call([&] { order.push_back("a"); }), call([&] { order.push_back("b"); })));
    steps(200);
    ASSERT_EQ(ticks.size(), 5u);
    // 0.7 s is 21 frames at 30 fps, so the ticks fall on 21, 42, 63, 84 and 105.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(ticks[k - 1], expectedFrame(k * 0.7, 1.0 / 30));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Actions, EndValuesOfEveryKind) {
    auto bar = ProgressBar::create("box.png");
    scene->addChild(bar);
    node->setPosition(10, 10);
    node->runAction(spawn(moveTo(0.5, {100, 50}), scaleTo(0.2, 2, 3), rotateTo(0.3, 350), fadeTo(0.4, 100),
                          tintTo(0.1, {1, 2, 3})));
    bar->runAction(progressTo(0.3, 75));
    // 15 frames are the 0.5 s of the longest action, the move. The shorter ones end earlier and
    // must hold their end values until then.
    steps(15);
    EXPECT_EQ(node->position(), Vec2(100, 50));
    EXPECT_EQ(node->scaleX(), 2);
    EXPECT_EQ(node->scaleY(), 3);
    EXPECT_FLOAT_EQ(node->rotation(), 350);
    EXPECT_EQ(node->opacity(), 100);
    EXPECT_EQ(node->color(), (Color3B{1, 2, 3}));
    EXPECT_FLOAT_EQ(bar->percentage(), 75);

    node->runAction(seq(moveBy(0.2, {-100, 0}), rotateBy(0.2, 20), fadeOut(0.1), hide()));
    steps(16);
    EXPECT_EQ(node->position(), Vec2(0, 50));
    // Rotation is not wrapped at 360: 350 and 20 more reads 370.
    EXPECT_FLOAT_EQ(node->rotation(), 370);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, RotateToTakesTheShortWay) {
    node->setRotation(350);
    node->runAction(rotateTo(1.0, 10));
    steps(15);
    EXPECT_NEAR(node->rotation(), 360, 1e-3);  // half way through +20 degrees, not -340
}

TEST_F(Actions, EasesStartAtZeroEndAtOneAndRiseWhereTheyShould) {
    struct Row {
        Ease ease;
        bool monotonic;
    };
    const Row rows[] = {{Ease::Linear, true},    {Ease::SineIn, true},     {Ease::SineOut, true},
                        {Ease::SineInOut, true}, {Ease::CubicIn, true},    {Ease::CubicOut, true},
                        {Ease::CubicInOut, true}, {Ease::ExpoIn, true},    {Ease::ExpoOut, true},
                        {Ease::ExpoInOut, true}, {Ease::BackIn, false},    {Ease::BackOut, false},
                        {Ease::BackInOut, false}, {Ease::BounceIn, false}, {Ease::BounceOut, false},
                        {Ease::BounceInOut, false}, {Ease::Step, true}};
    // An ease added to the enum without a row here stops the build.
    static_assert(std::size(rows) == static_cast<std::size_t>(Ease::Count));
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(easeName(r.ease)));
        // The looser tolerance at 0 leaves room for a curve that only comes close to it, such as
        // 2^(10(t-1)), which starts at about 0.00098.
        EXPECT_NEAR(applyEase(r.ease, 0), 0, 1e-3);
        EXPECT_NEAR(applyEase(r.ease, 1), 1, 1e-9);
        EXPECT_EQ(easeFromName(easeName(r.ease)), r.ease);
        if (!r.monotonic) continue;
        double prev = applyEase(r.ease, 0);
        for (int i = 1; i <= 100; ++i) {
            const double v = applyEase(r.ease, i / 100.0);
            EXPECT_GE(v, prev - 1e-12);
            prev = v;
        }
    }
    EXPECT_FALSE(easeFromName("wobble").has_value());
}

TEST_F(Actions, EasedSequenceReachesItsEndAndRunsEveryStep) {
    int calls = 0;
    // This ease is not monotonic, so the eased time can fall back past the call in the middle,
    // which must still run once.
    node->runAction(ease(Ease::BounceInOut, seq(scaleTo(0.3, 0.8), call([&] { ++calls; }), scaleTo(0.3, 1.2))));
    steps(18);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(node->scale(), 1.2f);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

// Regression: a node removed by its own action must not run the rest of the chain.
TEST_F(Actions, NodeRemovedMidChainRunsNothingMore) {
    bool after = false;
    Node* raw = node.get();
    node->runAction(seq(wait(0.1), removeSelf(), call([&] { after = true; })));
    node = nullptr;  // only the scene owns it now: removal destroys it
    steps(10);
    EXPECT_FALSE(after);
    EXPECT_EQ(scene->childCount(), 0u);
    // An empty manager shows that the chain was dropped, not merely left idle.
    EXPECT_EQ(director().actionManager().size(), 0u);
    (void)raw;
}

TEST_F(Actions, NodeDestroyedOrStoppedFromACallbackEndsItsChains) {
    int runs = 0;
    node->runAction(forever(seq(wait(0.1), call([&] { ++runs; node->stopAllActions(); }), call([&] { ++runs; }))));
    steps(30);
    EXPECT_EQ(runs, 1);

    auto other = Node::create();
    scene->addChild(other);
    bool late = false;
    // The callback lets go of both the scene's reference and the test's, so the node goes while
    // its own chain is still being run.
    other->runAction(seq(wait(0.1), call([&] { scene->removeChild(other.get()); other = nullptr; }),
                         call([&] { late = true; })));
    steps(10);
    EXPECT_FALSE(late);
    EXPECT_EQ(other, nullptr);
}

// One rule wherever an action starts (between frames, as a touch does, or
// from a callback in the middle of a frame): its first step runs at once, and
// a wait of d ends on the first frame at or after d after that frame.
TEST_F(Actions, AnActionTakesItsFirstStepInTheFrameItStarts) {
    long long started = -1, inner = -1, innerWait = -1;
    node->runAction(seq(wait(0.1), call([&] {
                            started = frame();
                            node->runAction(call([&] { inner = frame(); }));
                            node->runAction(seq(wait(0.1), call([&] { innerWait = frame(); })));
                        })));
    steps(10);
    EXPECT_EQ(started, 3) << "0.1 s is 3 frames at 30 fps";
    EXPECT_EQ(inner, started) << "started mid-frame, it runs in that frame";
    EXPECT_EQ(innerWait, started + 3);

    long long atOnce = -1, afterWait = -1;
    // Ten frames have passed, so the first call must note frame 10 before runAction returns, and
    // the wait ends on 13.
    const long long touchFrame = frame();
    node->runAction(seq(call([&] { atOnce = frame(); }), wait(0.1), call([&] { afterWait = frame(); })));
    EXPECT_EQ(atOnce, touchFrame) << "started between frames, its first step does not wait for the next";
    steps(10);
    EXPECT_EQ(afterWait, touchFrame + 3);
}

TEST_F(Actions, ActionsWaitForTheStageAndStopWhenLeavingIt) {
    auto offstage = Node::create();
    bool ran = false;
    offstage->runAction(seq(wait(0.1), call([&] { ran = true; })));
    steps(10);
    EXPECT_FALSE(ran);
    scene->addChild(offstage);
    // Three frames are just the 0.1 s of the wait, so its time counts from entering the stage and
    // not from runAction.
    steps(3);
    EXPECT_TRUE(ran);

    bool ranAfterExit = false;
    offstage->runAction(seq(wait(0.1), call([&] { ranAfterExit = true; })));
    // Leaving the stage discards the chain instead of pausing it: adding the node again must not
    // bring it back.
    offstage->removeFromParent();
    EXPECT_EQ(offstage->numberOfRunningActions(), 0);
    scene->addChild(offstage);
    steps(10);
    EXPECT_FALSE(ranAfterExit);
}

}  // namespace

// Regression: a node placed elsewhere while it sways (the hint hand) jumped back.
TEST_F(Actions, MoveByKeepsAPlacementMadeWhileItRuns) {
    node->runAction(engine::actions::moveBy(1.0, {30, 0}));
    steps(15);
    // Half of the 30 is done after 15 frames. The other half is added to the new place, so x ends
    // at 200 + 15 = 215.
    node->setPosition(200, 100);
    steps(20);
    EXPECT_NEAR(node->position().x, 215, 0.01);
    EXPECT_NEAR(node->position().y, 100, 0.01);
}
