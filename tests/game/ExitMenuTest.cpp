/*
 * Drives the exit dialog with the back key and its yes and no buttons in stepped game time, and
 * checks it through the settings exitVisible and touchState, the animation events and the
 * director's end state. The second argument of setting is the opposite of the value expected, so
 * falling back to it could not pass a check.
 */
#include "engine/director/Director.h"
#include "support/Harness.h"

namespace {

using harness::GameTest;
using ExitDialog = GameTest;

TEST_F(ExitDialog, BackOpensAndClosesAndTheGateReopensLater) {
    launch();
    step(0.5);
    backKey();  // within the first second: keys are not held back
    EXPECT_TRUE(setting("exitVisible", false));
    EXPECT_FALSE(setting("touchState", true));
    EXPECT_FALSE(events("anim", "name", "exitIn").empty());

    step(1.0);
    backKey();
    EXPECT_FALSE(setting("exitVisible", true));
    EXPECT_FALSE(events("anim", "name", "exitOut").empty());
    // 1.4 s falls just short of the 1.5 s gate; the further 0.2 s makes 1.6 s and passes it.
    step(1.4);
    EXPECT_FALSE(setting("touchState", true)) << "the gate stays closed for 1.5 s";
    step(0.2);
    EXPECT_TRUE(setting("touchState", false));
}

TEST_F(ExitDialog, NoClosesAndYesEndsWithStatusZero) {
    launch();
    step(1.5);
    backKey();
    step(1.0);  // let "exitIn" bring the buttons in
    tap("no");
    EXPECT_TRUE(setting("exitVisible", false)) << "written false 0.1 s later";
    // Steps past the 0.1 s delay, after which the setting must have changed while the game still
    // runs.
    step(0.15);
    EXPECT_FALSE(setting("exitVisible", true));
    EXPECT_FALSE(engine::Director::instance().hasEnded());

    step(1.0);
    backKey();
    step(1.0);
    tap("yes");
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    EXPECT_EQ(engine::Director::instance().exitCode(), 0);
    EXPECT_FALSE(setting("exitVisible", true));
}

TEST_F(ExitDialog, ButtonsAreOutOfReachWhileClosed) {
    launch();
    step(1.5);
    tap("yes");
    tap("no");
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    EXPECT_TRUE(events("setting", "key", "exitVisible").size() == 1u);  // only launch's reset
}

}  // namespace
