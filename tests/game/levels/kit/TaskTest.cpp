// The kit's two tasks over their states: what a touch begin, move or end does
// to an armed or unarmed, held or resting, shown or hidden thing, and which of
// the level's steps it runs. One row a case; every row starts from a new task.
#include <string>

#include "engine/scene/Node.h"
#include "game/levels/kit/BoxStage.h"
#include "levels/kit/DragTask.h"
#include "levels/kit/TapTask.h"

namespace {

using engine::Node;
using engine::Vec2;

// The rows rely on these points lying far enough apart that a box round one covers neither of the
// others: kAside must hit nothing, and a thing resting at kThing must not already be over its
// target.
constexpr Vec2 kThing{100, 100}, kTarget{300, 100}, kAside{500, 500};

class TaskTest : public BoxStage {
protected:
    // The level's steps a task ran, in order.
    std::string fired;
    // A space goes before a step only when another ran earlier, so "picked" and then "dropped"
    // would read "picked dropped". One comparison of the string thus checks which steps ran, how
    // often and in what order.
    void fire(const char* step) { fired += fired.empty() ? step : std::string(" ") + step; }
};

// The fields before phase set up the task, phase and at are the touch, and the rest is what must
// come out. Rows are filled by position, so swapping two of the bools still compiles and silently
// changes what the rows mean.
struct DragCase {
    const char* name;
    bool rub;
    bool armed, held, hidden, shownOrNot;
    // Picks the one call the row makes: pickUp for Begin, carry for Move, letGo for End.
    enum Phase { Begin, Move, End } phase;
    Vec2 at;
    bool returns, armedAfter, heldAfter;
    const char* fired;
};

// GoogleTest finds this through the type's namespace and prints the row's name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragTaskTable : public TaskTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTaskTable, DoesWhatItsStateAllows) {
    const DragCase& c = GetParam();
    Node* thing = box(kThing);
    Node* target = box(kTarget);
    thing->setVisible(!c.hidden);
    // Home is the place the thing starts from, so a thing sent back is expected at kThing again,
    // the same as one that was not moved.
    DragTaskConfig config{.node = thing, .target = target, .hitShownOrNot = c.shownOrNot, .home = kThing};
    config.picked = [this] { fire("picked"); };
    config.sentBack = [this] { fire("sentBack"); };
    // The steps given are the sole difference between the config of a rub and that of a drag, and
    // the gesture check below relies on the task telling the two apart by them.
    if (c.rub) {
        config.rubbed = [this] { fire("rubbed"); };
        config.movedOff = [this] { fire("movedOff"); };
    } else {
        config.dropped = [this] { fire("dropped"); };
    }
    DragTask task(config);
    task.arm(c.armed);
    // Held without a pickUp, so "picked" does not show up in fired for the held rows, and a row
    // can be held while unarmed.
    if (c.held) task.hold();
    EXPECT_EQ(task.gesture(), c.rub ? Gesture::Rub : Gesture::Drag);

    // letGo takes no point, so at has no effect in the End rows.
    const bool returned = c.phase == DragCase::Begin  ? task.pickUp(c.at)
                          : c.phase == DragCase::Move ? task.carry(c.at)
                                                      : task.letGo();
    EXPECT_EQ(returned, c.returns);
    EXPECT_EQ(task.armed(), c.armedAfter);
    EXPECT_EQ(task.held(), c.heldAfter);
    EXPECT_EQ(fired, c.fired);
    // Only a held thing follows the finger.
    const Vec2 expected = c.phase == DragCase::Move && c.held ? c.at : kThing;
    // A drop leaves the thing where it was carried: the row dropped at kTarget ends at {300, 100},
    // not back home.
    EXPECT_EQ(thing->position(), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kit, DragTaskTable, ::testing::Values(
    //        name                                            rub   armed  held   hidden shownOrNot phase           at       returns armed  held   fired
    DragCase{"an unarmed thing is not picked up",              false, false, false, false, false, DragCase::Begin, kThing,  false, false, false, ""},
    DragCase{"an armed thing is picked up and stays armed",    false, true,  false, false, false, DragCase::Begin, kThing,  true,  true,  true,  "picked"},
    DragCase{"a touch beside it picks nothing up",             false, true,  false, false, false, DragCase::Begin, kAside,  false, true,  false, ""},
    DragCase{"a hidden thing is not picked up",                false, true,  false, true,  false, DragCase::Begin, kThing,  false, true,  false, ""},
    DragCase{"unless it answers by its box on purpose",        false, true,  false, true,  true,  DragCase::Begin, kThing,  true,  true,  true,  "picked"},
    DragCase{"held off its target it follows, not dropped",    false, true,  true,  false, false, DragCase::Move,  kAside,  false, true,  true,  ""},
    DragCase{"held over its target it is dropped: done",       false, true,  true,  false, false, DragCase::Move,  kTarget, true,  false, false, "dropped"},
    DragCase{"handed to the finger, unarmed, it drops too",    false, false, true,  false, false, DragCase::Move,  kTarget, true,  false, false, "dropped"},
    DragCase{"a thing not held does not move",                 false, true,  false, false, false, DragCase::Move,  kTarget, false, true,  false, ""},
    DragCase{"a rub over its target is worked, still held",    true,  true,  true,  false, false, DragCase::Move,  kTarget, true,  true,  true,  "rubbed"},
    DragCase{"a rub off its target moves off",                 true,  true,  true,  false, false, DragCase::Move,  kAside,  false, true,  true,  "movedOff"},
    DragCase{"let go, a held thing goes back and stays armed", false, true,  true,  false, false, DragCase::End,   kAside,  true,  true,  false, "sentBack"},
    DragCase{"let go with nothing held, nothing goes back",    false, true,  false, false, false, DragCase::End,   kAside,  false, true,  false, ""}));
// clang-format on

struct TapCase {
    const char* name;
    bool armed, hidden, shownOrNot, staysArmed;
    Vec2 at;
    bool returns, armedAfter;
    const char* fired;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapTaskTable : public TaskTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTaskTable, DoesWhatItsStateAllows) {
    const TapCase& c = GetParam();
    Node* thing = box(kThing);
    thing->setVisible(!c.hidden);
    // The lambda takes task by reference before its constructor has run. That works because the
    // reference is first used when tap() runs the step, and by then the task is complete.
    TapTask task({.node = thing,
                  .hitShownOrNot = c.shownOrNot,
                  .staysArmed = c.staysArmed,
                  .tapped = [this, &task] {
                      // The tap runs once the task is no longer armed (unless it stays armed).
                      fire(task.armed() ? "tapped armed" : "tapped");
                  }});
    task.arm(c.armed);
    EXPECT_EQ(task.tap(c.at), c.returns);
    EXPECT_EQ(task.armed(), c.armedAfter);
    EXPECT_EQ(fired, c.fired);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kit, TapTaskTable, ::testing::Values(
    //       name                                         armed  hidden shownOrNot stays  at      returns armed  fired
    TapCase{"an unarmed thing does not answer",            false, false, false,     false, kThing, false,  false, ""},
    TapCase{"an armed thing answers once and is disarmed", true,  false, false,     false, kThing, true,   false, "tapped"},
    TapCase{"a touch beside it: nothing",                  true,  false, false,     false, kAside, false,  true,  ""},
    TapCase{"a hidden thing does not answer",              true,  true,  false,     false, kThing, false,  true,  ""},
    TapCase{"unless it answers by its box on purpose",     true,  true,  true,      false, kThing, true,   false, "tapped"},
    TapCase{"one that stays armed answers every tap",      true,  false, false,     true,  kThing, true,   true,  "tapped armed"}));
// clang-format on

// World points are taken into the node's parent, where its box lies; layer
// points are the parent's own. A panel moved 200 to the right shows the difference.
TEST_F(TaskTest, WorldPointsAreTakenIntoTheThingsParent) {
    Node* panel = box({0, 0});
    // With the anchor at its corner, the panel's own origin lies at its position, so the thing at
    // x 100 in the panel is at world x 300.
    panel->setAnchorPoint({0, 0});
    panel->setPosition({200, 0});
    Node* thing = box(kThing, panel);
    Node* target = box(kTarget, panel);
    const Vec2 worldThing{kThing.x + 200, kThing.y}, worldTarget{kTarget.x + 200, kTarget.y};

    TapTask worldTap({.node = thing, .points = TaskPoints::World});
    TapTask layerTap({.node = thing, .points = TaskPoints::Layer});
    worldTap.arm();
    layerTap.arm();
    EXPECT_TRUE(worldTap.hit(worldThing));
    // Taken into the panel, world x 100 becomes -100, well off the thing, while the layer task
    // takes the same numbers as they are and hits.
    EXPECT_FALSE(worldTap.hit(kThing));
    EXPECT_TRUE(layerTap.hit(kThing));

    DragTask drag({.node = thing,
                   .target = target,
                   .points = TaskPoints::World,
                   .dropped = [this] { fire("dropped"); }});
    drag.arm();
    ASSERT_TRUE(drag.pickUp(worldThing));
    // World {500, 200} is {300, 200} in the panel: 100 above the target, so the thing follows
    // without being dropped.
    EXPECT_FALSE(drag.carry({worldTarget.x, worldTarget.y + 100}));
    EXPECT_EQ(thing->position(), (Vec2{kTarget.x, kTarget.y + 100})) << "in the panel's space";
    EXPECT_TRUE(drag.carry(worldTarget));
    EXPECT_EQ(fired, "dropped");
}

}  // namespace
