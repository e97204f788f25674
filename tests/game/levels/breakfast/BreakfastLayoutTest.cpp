// Rules of the kitchen's layout files that names alone can't show: panels wait
// out of the way until their turn, what the child must touch lies on the
// screen when its turn comes, and the hint hands show their drags (the loops
// and the girl's timelines: LayoutRulesTest).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/LayoutPose.h"

namespace {

using assetcheck::Box;
using assetcheck::json;
using assetcheck::LayoutPose;
using assetcheck::sameValue;
using assetcheck::sourceAssets;

const std::vector<std::string> kPanels = {"CabinBg", "CakeBg", "CuttingBg", "creamBg", "CakeDecoBg"};

TEST(BreakfastLayouts, EachPanelComesInOnlyWhenItsTurnComes) {
    // At rest the shelf is in play; each kitchen animation hands over to the next panel.
    const char* handOvers[] = {"ShowCakeBg", "RemoveCakeBg", "RemoveCuttingBg", "RemoveCreamBg"};
    LayoutPose kitchen(sourceAssets(), "Breakfast.csb");
    ASSERT_TRUE(kitchen.loaded());
    kitchen.gotoFrame(0);
    for (size_t turn = 0; turn < kPanels.size(); ++turn) {
        if (turn > 0) kitchen.playToEnd(handOvers[turn - 1]);
        for (size_t p = 0; p < kPanels.size(); ++p) {
            SCOPED_TRACE("turn " + std::to_string(turn) + ", " + kPanels[p]);
            const bool inPlay = p == turn;
            EXPECT_EQ(shown(kitchen, kPanels[p]), inPlay);
            const Box box = kitchen.worldBox(kPanels[p]);
            if (inPlay) {
                EXPECT_EQ(box.x0, 0);
                EXPECT_EQ(box.y0, 0);
            } else {
                EXPECT_FALSE(box.meetsScreen()) << str(box);
            }
        }
    }
}

TEST(BreakfastLayouts, WhatTheChildTouchesIsOnTheScreenAtItsTurn) {
    struct Case {
        const char* file;
        const char* shownBy;  // the animation that brings it in, "" for the panel's rest pose
        std::vector<std::string> nodes;
    };
    const Case cases[] = {
        {"BreakfastCabinitemPick.csb", "doorOpen",
         {"item0", "item1", "item2", "item3", "dummy0", "dummy1", "dummy2", "dummy3"}},
        {"BreakfastCakeMaking.csb", "", {"item0", "item1", "item2", "item3", "item4", "item5", "dummy"}},
        {"BreakfastFrutiCut.csb", "", {"Knief"}},
        {"BreakfastCreamMaking.csb", "", {"item0", "item1", "item2", "item3", "bowalback"}},
        {"BreakfastCakeDeco.csb", "BUttonComing",
         {"btn0", "btn1", "btn2", "applyitem0", "applyitem1", "applyitem2", "grid", "grid/girdbtn1", "grid/girdbtn2"}},
    };
    for (const auto& c : cases) {
        LayoutPose pose(sourceAssets(), c.file);
        ASSERT_TRUE(pose.loaded()) << c.file;
        pose.gotoFrame(0);
        if (*c.shownBy) pose.playToEnd(c.shownBy);
        for (const auto& n : c.nodes)
            EXPECT_TRUE(pose.worldBox(n).insideScreen()) << c.file << " " << n << ": " << str(pose.worldBox(n));
    }
}

TEST(BreakfastLayouts, DecorationWaitsHiddenUntilAsked) {
    // Category buttons have no size until they come in; the grid, the dragged
    // topping, the places and the hands are hidden until the game shows them.
    LayoutPose deco(sourceAssets(), "BreakfastCakeDeco.csb");
    ASSERT_TRUE(deco.loaded());
    deco.gotoFrame(0);
    for (const char* btn : {"btn0", "btn1", "btn2"}) {
        Box b = deco.worldBox(btn);
        EXPECT_FALSE(b.x1 > b.x0 && b.y1 > b.y0) << btn << ": " << str(b);
    }
    for (const char* n : {"grid", "itemMove", "applyitem0", "applyitem1", "applyitem2"})
        EXPECT_FALSE(shown(deco, n)) << n;
    LayoutPose hands(sourceAssets(), "BreakfastHandindication.csb");
    hands.gotoFrame(0);
    for (const char* n : {"hand0", "hand1", "hand2"}) EXPECT_FALSE(shown(hands, n)) << n;
}

TEST(BreakfastLayouts, TheHintHandsShowADragFromThePickerAndComeBack) {
    // Only a drag puts a held topping or garment in place: the hand must travel, not nudge on the spot.
    // The dressing room of the ceremony uses the same hand panel as the kitchen.
    const std::pair<const char*, const char*> panels[] = {{"BreakfastHandindication.csb", "hand"},
                                                          {"WeddingHandindication.csb", ""}};
    for (const auto& [file, numbered] : panels) {
        LayoutPose pose(sourceAssets(), file);
        ASSERT_TRUE(pose.loaded()) << file;
        for (int c = 0; c < 3; ++c) {
            const std::string anim = "HandAni" + std::to_string(c);
            const std::string hand = *numbered ? numbered + std::to_string(c) : "hand";
            const json range = pose.timeline()["animations"][anim];
            const json start = pose.trackValue(hand, "position", range[0]);
            double far = 0;
            for (double f = range[0]; f <= range[1].get<double>(); f += 1) {
                const json p = pose.trackValue(hand, "position", f);
                far = std::max(far, std::hypot(p[0].get<double>() - start[0].get<double>(),
                                               p[1].get<double>() - start[1].get<double>()));
            }
            EXPECT_GT(far, 200) << file << " " << anim << " travels";
            EXPECT_TRUE(sameValue(pose.trackValue(hand, "position", range[1]), start)) << file << " " << anim
                                                                                      << " comes back";
        }
    }
}

}  // namespace
