// Rules of our own shell layouts that names alone can't show: buttons tested
// by bounding box rest out of reach and the menu's buttons can be hit (the
// loops and the characters' timelines: LayoutRulesTest).

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/LayoutPose.h"

namespace assetcheck {
namespace {

// The game tests these buttons' boxes whether or not their popup shows.
struct RestCase {
    const char* file;
    std::vector<std::string> buttons;
    const char* in;
    const char* out;
    bool parentSpaceToo;  // the exit dialog's check may compare in the parent's coordinates
};

TEST(ShellLayouts, PopupButtonsRestOutOfReach) {
    const RestCase cases[] = {
        {"exitMenu.csb", {"text/yes", "text/no"}, "exitIn", "exitOut", true},
        {"snapShot.csb", {"frame/save", "frame/cross"}, "snap", "snapOut", false},
    };
    for (const auto& c : cases) {
        for (const auto& button : c.buttons) {
            SCOPED_TRACE(std::string(c.file) + " " + button);
            LayoutPose unplayed(sourceAssets(), c.file), atZero(sourceAssets(), c.file), shown(sourceAssets(), c.file),
                hidden(sourceAssets(), c.file);
            ASSERT_TRUE(unplayed.loaded());
            atZero.gotoFrame(0);
            shown.gotoFrame(0);
            shown.playToEnd(c.in);
            hidden.gotoFrame(0);
            hidden.playToEnd(c.in);
            hidden.playToEnd(c.out);
            const std::pair<LayoutPose*, const char*> rests[] = {
                {&unplayed, "unplayed"}, {&atZero, "frame 0"}, {&hidden, c.out}};
            for (const auto& [pose, state] : rests) {
                EXPECT_FALSE(pose->worldBox(button).meetsScreen()) << state << ": " << str(pose->worldBox(button));
                if (c.parentSpaceToo) {
                    EXPECT_FALSE(pose->parentBox(button).meetsScreen()) << state << " (parent space)";
                }
            }
            EXPECT_TRUE(shown.worldBox(button).insideScreen()) << "after " << c.in << ": "
                                                              << str(shown.worldBox(button));
        }
    }
}

TEST(ShellLayouts, MoreFunComesBackFromHidden) {
    // The menu sets the button to scale 0 and invisible; inComing alone must bring it back.
    LayoutPose pose(sourceAssets(), "MainmoreFun.csb");
    ASSERT_TRUE(pose.loaded());
    pose.gotoFrame(0);
    (*pose.node(""))["scale"] = 0;
    (*pose.node(""))["visible"] = false;
    pose.playToEnd("inComing");
    EXPECT_TRUE(sameValue((*pose.node(""))["scale"], json::array({1, 1})));
    EXPECT_EQ((*pose.node(""))["visible"], true);
}

TEST(ShellLayouts, MenuButtonsCanBeHit) {
    LayoutPose menu(sourceAssets(), "mainMenu.csb");
    ASSERT_TRUE(menu.loaded());
    for (const char* button : {"playBtn", "moreFun", "title"})
        EXPECT_TRUE(menu.worldBox(button).insideScreen()) << button << ": " << str(menu.worldBox(button));
}

}  // namespace
}  // namespace assetcheck
