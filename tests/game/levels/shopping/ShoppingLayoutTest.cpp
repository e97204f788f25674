// Rules of the tailor-shop layouts that the level's code relies on: the
// swatches (tested on every touch, without a flag) stay out of reach but while
// the grid is in, the frames the code jumps to show the shop as the story left
// it there, tools at rest do not already meet their drop areas (the loops join:
// LayoutRulesTest).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/LayoutPose.h"

namespace {

using assetcheck::Box;
using assetcheck::json;
using assetcheck::LayoutPose;
using assetcheck::sourceAssets;

TEST(ShoppingLayout, SwatchesAreWithinReachOnlyWhileTheGridIsIn) {
    LayoutPose pose(sourceAssets(), "shopping.csb");
    ASSERT_TRUE(pose.loaded());
    auto anyOnScreen = [&] {
        bool any = false;
        for (int i = 1; i <= 6; ++i) any = any || pose.worldBox("grid/hCloth" + std::to_string(i)).meetsScreen();
        return any;
    };
    for (double frame : {0.0, 2540.0, 2590.0, 3310.0}) {
        pose.gotoFrame(frame);
        EXPECT_FALSE(anyOnScreen()) << "frame " << frame;
    }
    pose.gotoFrame(2590);
    pose.playToEnd("colorGridCome");
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(pose.worldBox("grid/hCloth" + std::to_string(i)).insideScreen()) << "swatch " << i;
    pose.playToEnd("gridGo");
    EXPECT_FALSE(anyOnScreen());
}

TEST(ShoppingLayout, TheFramesTheGameJumpsToShowTheStorySoFar) {
    LayoutPose pose(sourceAssets(), "shopping.csb");
    ASSERT_TRUE(pose.loaded());
    // The shower is taken: it waits at its place, the dust is on the dress.
    pose.gotoFrame(2540);
    EXPECT_TRUE(shown(pose, "shower"));
    EXPECT_TRUE(holds(pose.worldBox("shower"), 770, 105));
    EXPECT_TRUE(shown(pose, "dummyShower/dust"));
    EXPECT_TRUE(pose.worldBox("zoomin4/dress").insideScreen());
    // The iron is taken: the shower has gone with the dust, the iron waits.
    pose.gotoFrame(2590);
    EXPECT_FALSE(shown(pose, "shower"));
    EXPECT_FALSE(shown(pose, "dummyShower/dust"));
    EXPECT_TRUE(shown(pose, "iron"));
    EXPECT_TRUE(holds(pose.worldBox("iron"), 436, 96));
    // The card is taken: it lies at its place; tools and accessories are gone.
    pose.gotoFrame(3310);
    EXPECT_TRUE(holds(pose.worldBox("card"), 741, 89));
    for (const char* gone : {"shower", "iron", "shoes", "eaRings", "neckLace", "clothStitch3", "chalk", "scissor"})
        EXPECT_FALSE(shown(pose, gone) && pose.worldBox(gone).meetsScreen()) << gone;
    EXPECT_FALSE(pose.worldBox("zoomin4/dress").meetsScreen());
}

TEST(ShoppingLayout, ToolsAtRestDoNotAlreadyMeetTheirDropAreas) {
    LayoutPose pose(sourceAssets(), "shopping.csb");
    ASSERT_TRUE(pose.loaded());
    pose.gotoFrame(0);
    pose.playToEnd("girlBringTape");
    EXPECT_FALSE(meets(pose.worldBox("tape"), pose.worldBox("dummyGirl")));
    (*pose.node("tape"))["position"] = json::array({485, 337});  // where measurements 2 and 3 start
    EXPECT_FALSE(meets(pose.worldBox("tape"), pose.worldBox("dummyGirl")));
    (*pose.node("clothStitch3"))["position"] = json::array({594.39, 173});
    EXPECT_FALSE(meets(pose.worldBox("clothStitch3"), pose.worldBox("dummyMachine")));
    pose.gotoFrame(2540);
    EXPECT_FALSE(meets(pose.worldBox("shower"), pose.worldBox("dummyShower")));
    EXPECT_FALSE(meets(pose.worldBox("iron"), pose.worldBox("dummyShower")));
    for (const char* item : {"shoes", "eaRings", "neckLace"}) {
        EXPECT_FALSE(meets(pose.worldBox(item), pose.worldBox("dummyTable"))) << item;
        // The item is taken where the hint hand points, at the tailor's hand.
        EXPECT_TRUE(holds(pose.worldBox(item), 845, 438)) << item;
    }
    pose.gotoFrame(3310);
    EXPECT_FALSE(meets(pose.worldBox("card"), pose.worldBox("dummyAtm")));
}

}  // namespace
