// The whole story, as an outside check reads its trace: every screen's sounds
// stay its own through every change of screen the story makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScreenSoundsCheck.h"
#include "support/WholeStory.h"

namespace {

TEST(ScreenSoundsStory, NoScreenSoundsOnceItIsLeftAndNoLoopPlaysIntoTheNextScreen) {
    const story::WholeStory& played = story::wholeStory();
    ASSERT_EQ(played.run.status, 0) << program::tail(played.run.err);
    const story::ScreenSoundsCheck check = story::checkScreenSounds(played.run.trace);
    EXPECT_EQ(check.faults, std::vector<std::string>{});
    // The story leaves its screens twenty times and plays its machines' loops (a check of nothing proves nothing).
    EXPECT_GE(check.leaves, 20);
    EXPECT_GT(check.loops, 10);
}

}  // namespace
