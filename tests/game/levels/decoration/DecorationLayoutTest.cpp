// The venue's layout files as the level drives them: the frames the level
// jumps to show the story's poses, hint loops leave dragged things be, buttons are out
// of reach until their animation brings them in, and every place a finger
// must reach is on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "assets/LayoutPose.h"

namespace assetcheck {
namespace {

double centreDistance(const Box& b, double x, double y) {
    return std::hypot((b.x0 + b.x1) / 2 - x, (b.y0 + b.y1) / 2 - y);
}

bool overlaps(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

TEST(DecorationLayouts, HintLoopsLeaveTheDraggedThingsWhereTheyAre) {
    // A released thing glides home while its hint loop starts again: the loop must not move it.
    const std::pair<const char*, const char*> loops[] = {{"flower1", "flowerBtn1"}, {"flower2", "flowerBtn2"},
                                                         {"flower3", "flowerBtn3"}, {"music1", "music1"},
                                                         {"music2", "music2"},     {"plateBlink", "plateBtn"}};
    LayoutPose pose(sourceAssets(), "Level3.csb");
    ASSERT_TRUE(pose.loaded());
    for (const auto& [anim, thing] : loops)
        for (const auto& [path, property] : pose.tracksOf(anim))
            EXPECT_FALSE(path == thing && property == "position") << anim << " moves " << thing;
}

TEST(DecorationLayouts, JumpFramesShowTheStorysPoses) {
    struct Pose {
        double frame;
        std::set<std::string> shownNodes, hiddenNodes;
    };
    const Pose poses[] = {
        {185, {"guestBook", "gridBtn1/tick"}, {"page1", "flowerBtn1"}},
        {205, {"flowerBtn1", "flowerBtn2", "flowerBtn3"}, {"flower1", "flower2", "flower3"}},
        {210, {"flowerBtn1", "flowerBtn2", "flowerBtn3"}, {"flower1"}},
        {360, {"flower1", "flowerBtn2", "flowerBtn3"}, {"flowerBtn1", "flower2"}},
        {470, {"flower1", "flower2", "flowerBtn3"}, {"flowerBtn1", "flowerBtn2", "flower3"}},
        {555, {"gridBtn2/tick"}, {"flower1", "flower2", "flower3", "flowerBtn3", "music1", "mdummy"}},
        {680, {"music1", "music2", "mdummy"}, {"gridBtn3/tick", "plateBtn"}},
        {815, {"music1", "music2", "mdummy"}, {"gridBtn3/tick"}},
        {900, {"plateBtn", "plate", "petalsBtn", "gridBtn3/tick"}, {"mdummy"}},
        {935, {"plateBtn", "plate", "petalsBtn"}, {"gridBtn4/tick"}},
        {1025, {"gridBtn4/tick", "music1", "music2"}, {"plateBtn", "plate", "petalsBtn"}},
    };
    for (const Pose& p : poses) {
        LayoutPose pose(sourceAssets(), "Level3.csb");
        ASSERT_TRUE(pose.loaded());
        pose.gotoFrame(p.frame);
        for (const auto& path : p.shownNodes) {
            EXPECT_TRUE(shown(pose, path)) << "frame " << p.frame << ": " << path;
            EXPECT_TRUE(pose.worldBox(path).meetsScreen()) << "frame " << p.frame << ": " << path;
        }
        for (const auto& path : p.hiddenNodes) EXPECT_FALSE(shown(pose, path)) << "frame " << p.frame << ": " << path;
    }
}

TEST(DecorationLayouts, ThingsWaitAtTheirReturnPointsApartFromTheirPlaces) {
    // Picked at these frames; let go, they return to these points, which must not already touch the place.
    struct Thing {
        double frame;
        const char* node;
        const char* place;
        double x, y;
    };
    const Thing things[] = {{680, "music1", "mdummy", 532, 143}, {815, "music2", "mdummy", 416, 99},
                            {935, "plateBtn", "plate", 382, 363}, {210, "flowerBtn1", "flowerShadow", -1, -1},
                            {360, "flowerBtn2", "flowerShadow", -1, -1}, {470, "flowerBtn3", "flowerShadow", -1, -1}};
    for (const Thing& t : things) {
        LayoutPose pose(sourceAssets(), "Level3.csb");
        pose.gotoFrame(t.frame);
        const Box box = pose.worldBox(t.node), place = pose.worldBox(t.place);
        if (t.x >= 0) { EXPECT_LT(centreDistance(box, t.x, t.y), 1.0) << t.node << " at frame " << t.frame; }
        EXPECT_TRUE(box.insideScreen()) << t.node;
        EXPECT_TRUE(place.insideScreen()) << t.place;
        EXPECT_FALSE(overlaps(box, place)) << t.node << " starts on " << t.place;
    }
}

TEST(DecorationLayouts, ButtonsComeInAndGoOutWithTheirAnimations) {
    LayoutPose pose(sourceAssets(), "Level3.csb");
    ASSERT_TRUE(pose.loaded());
    auto all = [&](const char* prefix, int count, bool onScreen, const char* when) {
        for (int i = 1; i <= count; ++i) {
            const std::string path = prefix + std::to_string(i);
            EXPECT_EQ(pose.worldBox(path).insideScreen(), onScreen) << when << ": " << path;
            if (!onScreen) { EXPECT_FALSE(pose.worldBox(path).meetsScreen()) << when << ": " << path; }
        }
    };
    // Category buttons react whenever they are hit, so they rest out of reach until gridOut.
    all("gridBtn", 5, false, "unplayed");
    all("btn", 4, false, "unplayed");
    pose.playToEnd("grid1In");
    all("gridBtn", 5, true, "after grid1In");
    for (double frame : {185, 205, 210, 360, 470, 555, 680, 815, 900, 935, 1025}) {
        pose.gotoFrame(frame);
        all("gridBtn", 5, true, "story frame");
        all("btn", 4, false, "story frame");
    }
    pose.playToEnd("gridOut");
    all("gridBtn", 5, false, "after gridOut");
    all("btn", 4, true, "after gridOut");
    pose.playToEnd("gridBlink");
    all("btn", 4, true, "after gridBlink");
    pose.playToEnd("gridOut1");
    all("btn", 4, false, "after gridOut1");
}

TEST(DecorationLayouts, DropPlacesAndPickerSlotsAreOnTheScreen) {
    LayoutPose pose(sourceAssets(), "Level3.csb");
    ASSERT_TRUE(pose.loaded());
    for (const char* path : {"rubDum0", "rubDum1", "rubDum2", "rubDum3", "handP0", "handP1", "handP2", "handP3",
                             "grid", "grid/up", "grid/down", "doneBtn", "bookSplash/closeBook"})
        EXPECT_TRUE(pose.worldBox(path).insideScreen()) << path;
    // The three slots of a page, in the panel's coordinates, fall inside the panel.
    const Box panel = pose.worldBox("grid");
    for (double y : {316.0, 222.0, 128.0}) {
        EXPECT_LT(panel.y0 + y + 45, panel.y1) << y;
        EXPECT_GT(panel.y0 + y - 45, panel.y0) << y;
    }
    // Where a picked decoration is carried, its place must be clear of the open picker.
    for (const char* path : {"rubDum0", "rubDum1", "rubDum2", "rubDum3"})
        EXPECT_FALSE(overlaps(pose.worldBox(path), panel)) << path;
}

}  // namespace
}  // namespace assetcheck
