// A level's list of touch checks: touch begin asks them in the listed order
// and stops at the first that ends the handler; touch move and end reach every
// held thing in that order; the armed tasks come out in that order too.
#include <string>
#include <vector>

#include "engine/scene/ParticleSystem.h"
#include "game/levels/kit/BoxStage.h"
#include "levels/kit/DragTask.h"
#include "levels/kit/TapTask.h"
#include "levels/kit/TaskList.h"

namespace {

using engine::Vec2;

// Two things lie at P, one at Q, one at R; the drop place is at T.
constexpr Vec2 kP{100, 100}, kQ{300, 100}, kR{500, 100}, kT{700, 300}, kNowhere{480, 600};

class TaskListTest : public BoxStage {
protected:
    void SetUp() override {
        BoxStage::SetUp();
        tapAtP_ = TapTask({.node = box(kP), .tapped = [this] { log("tap P"); }});
        pickAtP_ = DragTask({.node = box(kP),
                             .target = box(kT),
                             .stopsTrail = true,
                             .picked = [this] { log("pick P"); },
                             .rubbed = [this] { log("rub P"); },
                             .sentBack = [this] { log("back P"); }});
        lateTapAtP_ = TapTask({.node = box(kP), .tapped = [this] { log("late tap P"); }});
        tapAtR_ = TapTask({.node = box(kR), .tapped = [this] { log("tap R"); }});
        handed_ = DragTask({.node = box(kNowhere),
                            .target = box(kT),
                            .picked = [this] { log("handed picked where it lies"); },
                            .rubbed = [this] { log("rub handed"); },
                            .sentBack = [this] { log("back handed"); }});

        list_.tap(tapAtP_);
        list_.pick(pickAtP_, TouchVerdict::Claimed);
        list_.tap(lateTapAtP_);
        // A check that ends the handler unclaimed at Q (as a picker's button does).
        list_.check(
            [this](const TouchPoints& touch) {
                if (touch.layer != kQ) return TouchVerdict::GoOn;
                log("check Q");
                return TouchVerdict::NotClaimed;
            },
            [](std::vector<ArmedTask>& armed) { armed.push_back({Gesture::Tap, nullptr}); });
        list_.tap(tapAtR_);
        list_.carry(handed_);
        for (TapTask* t : {&tapAtP_, &lateTapAtP_, &tapAtR_}) t->arm();
        pickAtP_.arm();
        handed_.arm();
    }
    void log(const std::string& step) { steps.push_back(step); }

    TapTask tapAtP_, lateTapAtP_, tapAtR_;
    DragTask pickAtP_, handed_;
    TaskList list_;
    std::vector<std::string> steps;
};

TEST_F(TaskListTest, TouchBeginAsksInOrderUntilACheckEndsTheHandler) {
    const struct {
        Vec2 at;
        bool claimed;
        std::vector<std::string> steps;
    } cases[] = {
        // The tap lets the touch go on; the pick claims it, so the later tap is not asked.
        {kP, true, {"tap P", "pick P"}},
        // The check ends the handler unclaimed: the tap at R after it is not asked.
        {kQ, false, {"check Q"}},
        {kR, true, {"tap R"}},
        // Nothing answers: the touch is claimed all the same; a carried thing is never asked at begin.
        {kNowhere, true, {}},
    };
    for (const auto& c : cases) {
        steps.clear();
        EXPECT_EQ(list_.touchBegan({c.at, c.at}), c.claimed) << c.at.x;
        EXPECT_EQ(steps, c.steps) << c.at.x;
    }
}

TEST_F(TaskListTest, MovesAndEndsReachEveryHeldThingInOrder) {
    auto trail = engine::ParticleSystem::create("particles/moveParticle.plist");
    layer_->addChild(trail);
    ASSERT_TRUE(list_.touchBegan({kP, kP}));
    handed_.hold();
    steps.clear();
    trail->restart();
    list_.touchMoved({kT, kT}, trail.get());
    EXPECT_EQ(steps, (std::vector<std::string>{"rub P", "rub handed"}));
    EXPECT_FALSE(trail->isActive()) << "a thing that stops the trail was carried";
    steps.clear();
    list_.touchEnded();
    EXPECT_EQ(steps, (std::vector<std::string>{"back P", "back handed"}));
    steps.clear();
    list_.touchEnded();
    EXPECT_TRUE(steps.empty()) << "nothing is held any more";
}

TEST_F(TaskListTest, ArmedTasksComeInTheListedOrderWithTheirGestures) {
    tapAtR_.arm(false);
    ASSERT_TRUE(list_.touchBegan({kP, kP}));  // the tap at P is answered (disarmed), P's thing held
    std::vector<std::string> armed;
    for (const ArmedTask& t : list_.armed())
        armed.push_back(std::string(t.gesture == Gesture::Tap ? "tap" : t.gesture == Gesture::Rub ? "rub" : "drag") +
                        (t.target ? " to target" : "") + (t.held ? " held" : ""));
    EXPECT_EQ(armed, (std::vector<std::string>{"rub to target held", "tap", "tap", "rub to target"}));
}

}  // namespace
