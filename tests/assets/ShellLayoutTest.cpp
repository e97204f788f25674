// Rules of our own shell layouts that names alone can't show: buttons tested
// by bounding box rest out of reach, looping animations join cleanly, the two
// timelines run on one character don't fight, and the menu's buttons can be hit.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/LayoutPose.h"

namespace assetcheck {
namespace {

const AssetTree& assets() {
    static AssetTree tree(WEDDING_SOURCE_ASSETS);
    return tree;
}

std::string str(const Box& b) {
    return "[" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + " .. " + std::to_string(b.x1) + ", " +
           std::to_string(b.y1) + "]";
}

bool sameValue(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-6;
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameValue(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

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
            LayoutPose unplayed(assets(), c.file), atZero(assets(), c.file), shown(assets(), c.file),
                hidden(assets(), c.file);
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

TEST(ShellLayouts, LoopingAnimationsJoinCleanly) {
    // Every track that moves must end where it starts, unless its node is out of sight at both ends.
    const std::pair<const char*, const char*> loops[] = {
        {"mainMenu.csb", "BirdAni"},       {"MainplayBtn.csb", "ani"},   {"MainmoreFun.csb", "ani"},
        {"Maintitle.csb", "ani"},          {"mainChar1.csb", "Breathing"}, {"mainChar2.csb", "Breathing"},
        {"levelUpMenu.csb", "TextAni"},    {"demo/demo.csb", "pulse"},
    };
    for (const auto& [file, anim] : loops) {
        LayoutPose first(assets(), file), last(assets(), file);
        ASSERT_TRUE(first.loaded()) << file;
        const json range = first.timeline()["animations"][anim];
        first.playAt(anim, range[0]);
        last.playToEnd(anim);
        for (const auto& [path, property] : first.tracksOf(anim)) {
            json a = first.trackValue(path, property, range[0]), b = last.trackValue(path, property, range[1]);
            bool unseen = !first.worldBox(path).meetsScreen() && !last.worldBox(path).meetsScreen();
            EXPECT_TRUE(sameValue(a, b) || unseen)
                << file << " " << anim << ": " << path << "." << property << " jumps from " << a << " to " << b;
        }
    }
}

TEST(ShellLayouts, CharacterTimelinesDoNotFight) {
    // The menu runs the action and the breathing of one file on the same node at once.
    const std::tuple<const char*, const char*, const char*> characters[] = {
        {"mainChar1.csb", "MainAni0", "Breathing"},
        {"mainChar2.csb", "MainAni", "Breathing"},
    };
    for (const auto& [file, action, breathing] : characters) {
        LayoutPose pose(assets(), file);
        ASSERT_TRUE(pose.loaded()) << file;
        auto acting = pose.tracksOf(action);
        std::set<std::pair<std::string, std::string>> both(acting.begin(), acting.end());
        for (const auto& t : pose.tracksOf(breathing))
            EXPECT_FALSE(both.count(t)) << file << ": " << t.first << "." << t.second << " is in both";
    }
}

TEST(ShellLayouts, MoreFunComesBackFromHidden) {
    // The menu sets the button to scale 0 and invisible; inComing alone must bring it back.
    LayoutPose pose(assets(), "MainmoreFun.csb");
    ASSERT_TRUE(pose.loaded());
    pose.gotoFrame(0);
    (*pose.node(""))["scale"] = 0;
    (*pose.node(""))["visible"] = false;
    pose.playToEnd("inComing");
    EXPECT_TRUE(sameValue((*pose.node(""))["scale"], json::array({1, 1})));
    EXPECT_EQ((*pose.node(""))["visible"], true);
}

TEST(ShellLayouts, MenuButtonsCanBeHit) {
    LayoutPose menu(assets(), "mainMenu.csb");
    ASSERT_TRUE(menu.loaded());
    for (const char* button : {"playBtn", "moreFun", "title"})
        EXPECT_TRUE(menu.worldBox(button).insideScreen()) << button << ": " << str(menu.worldBox(button));
}

}  // namespace
}  // namespace assetcheck
