// Rules of the ceremony's layouts that the code relies on: the places the
// code sends let-go things home to are where they rest, the drop areas lie
// on what they stand for, each animation is over before the code plays the
// next one on its timeline, held things are never moved by the animations
// that play while they are held, and the page arrows leave with the picker
// (the loops and the characters' timelines: LayoutRulesTest).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/LayoutPose.h"
#include "levels/wedding/GamePlaySceneWedding.h"

namespace {

using assetcheck::Box;
using assetcheck::json;
using assetcheck::LayoutPose;
using assetcheck::sameValue;
using assetcheck::sourceAssets;

bool holdsCentreOf(const Box& b, const Box& c) { return holds(b, (c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2); }

// The code keeps its points as floats.
constexpr double kFloat = 1e-3;

json point(engine::Vec2 p) { return json::array({p.x, p.y}); }

double lengthSec(const LayoutPose& pose, const std::string& anim) {
    const json range = pose.timeline()["animations"][anim];
    return (range[1].get<double>() - range[0].get<double>()) / pose.timeline().value("fps", 60.0);
}

TEST(WeddingLayout, LetGoThingsRestWhereTheCodeSendsThemHome) {
    LayoutPose level(sourceAssets(), "Wedding.csb");
    ASSERT_TRUE(level.loaded());
    level.gotoFrame(0);
    level.playToEnd("BookCome");
    EXPECT_TRUE(sameValue((*level.node("pen"))["position"], point(GamePlaySceneWedding::kPenHome), kFloat));
    level.playToEnd("CuttingCake");
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(sameValue((*level.node("cakeitem" + std::to_string(i)))["position"],
                              point(GamePlaySceneWedding::kCakeHome[i]), kFloat))
            << "piece " << i;
    LayoutPose rings(sourceAssets(), "Weddingring.csb");
    EXPECT_TRUE(sameValue((*rings.node("ring"))["position"], point(GamePlaySceneWedding::kRingHome), kFloat));
    // The close-up covers the screen from its origin, so the ring's parent space is the screen's.
    EXPECT_TRUE(sameValue((*level.node("RingBg"))["position"], json::array({0, 0}), kFloat));
}

TEST(WeddingLayout, DropAreasLieOnWhatTheyStandFor) {
    LayoutPose level(sourceAssets(), "Wedding.csb");
    level.gotoFrame(0);
    const std::string bones = "Boy/MainBone/";
    const std::pair<const char*, std::string> garments[] = {
        {"DressUpBg/applyitem0", bones + "BodyBone/coatupper"},
        {"DressUpBg/applyitem1", bones + "BodyBone/node"},
        {"DressUpBg/applyitem2", bones + "RightlegBone1/RightlegBone2/RightShoes"},
        {"DressUpBg/applyitem2", bones + "leftlegBone1/leftlegBone2/leftShoes"},
    };
    for (const auto& [area, worn] : garments)
        EXPECT_TRUE(meets(level.worldBox(area), level.worldBox(worn))) << area << " and " << worn;
    // A pen at home is off the book, so writing starts only when it is moved there.
    level.playToEnd("BookCome");
    EXPECT_FALSE(meets(level.worldBox("pen"), level.worldBox("dummybook")));
    EXPECT_TRUE(holdsCentreOf(level.worldBox("dummybook"), level.worldBox("Book/text1")));

    // The cake goes to the mouths of the couple once they have come to the front.
    LayoutPose venue(sourceAssets(), "WeddingDecoration.csb");
    venue.gotoFrame(0);
    venue.playToEnd("GirlAndBoyCome");
    EXPECT_TRUE(holdsCentreOf(level.worldBox("cakedummy0"), venue.worldBox("Girl/body/neck/head/eating")));
    EXPECT_TRUE(holdsCentreOf(level.worldBox("cakedummy1"), venue.worldBox("Boy/MainBone/BodyBone/head/joy")));
    level.playToEnd("CuttingCake");
    for (int i = 0; i < 2; ++i) {
        const std::string piece = "cakeitem" + std::to_string(i), mouth = "cakedummy" + std::to_string(i);
        EXPECT_FALSE(meets(level.worldBox(piece), level.worldBox(mouth))) << piece << " starts away from its mouth";
    }

    LayoutPose rings(sourceAssets(), "Weddingring.csb");
    EXPECT_TRUE(holdsCentreOf(rings.worldBox("ringdummy"), rings.worldBox("ringOn")));
    EXPECT_FALSE(meets(rings.worldBox("ring"), rings.worldBox("ringdummy")));
}

TEST(WeddingLayout, EachAnimationIsOverBeforeTheCodePlaysTheNextOnItsTimeline) {
    // (file, animation, seconds until the code plays another animation on the same timeline)
    const std::tuple<const char*, const char*, double> slots[] = {
        {"Wedding.csb", "BoyMoveOut", 2.0},                 // the dressing room is gone before the gate opens
        {"Wedding.csb", "BookCome", 2.0},                   // then PenAni
        {"Wedding.csb", "PenRemvoe", 1.0},                  // then TableCome
        {"Wedding.csb", "TableCome", 1.5},                  // then kniefAni
        {"Wedding.csb", "CuttingCake", 4.3333},             // then cakeAni0
        {"Wedding.csb", "Eating0", 3.3333},                 // then cakeAni1
        {"Wedding.csb", "RemoveTable", 1.0},                // the close-up fades in over the venue
        {"WeddingDecoration.csb", "GateOpen", 1.3333},      // then GirlAndBoyCome
        {"WeddingDecoration.csb", "GirlAndBoyCome", 2.0},   // touches free, the book comes
        {"WeddingDressUp.csb", "BUttonComing", 1.5},        // then ButtonAni
        {"Weddingring.csb", "RingDrop", 3.5},               // the close-up fades out
    };
    for (const auto& [file, anim, slotSec] : slots) {
        LayoutPose pose(sourceAssets(), file);
        ASSERT_TRUE(pose.loaded()) << file;
        EXPECT_LE(lengthSec(pose, anim), slotSec + 1e-3) << file << " " << anim;
    }
}

TEST(WeddingLayout, HeldThingsAreNotMovedByTheAnimationsPlayedMeanwhile) {
    const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> held[] = {
        {"Wedding.csb", {{"PenAni", "pen"}, {"PenEmpty", "pen"}, {"cakeAni0", "cakeitem0"}, {"cakeEmpty0", "cakeitem0"},
                         {"Eating0", "cakeitem0"}, {"cakeAni1", "cakeitem1"}, {"cakeEmpty1", "cakeitem1"},
                         {"Eating1", "cakeitem1"}}},
        {"Weddingring.csb", {{"ringAni0", "ring"}, {"ringEmpty0", "ring"}}},
    };
    for (const auto& [file, pairs] : held) {
        LayoutPose pose(sourceAssets(), file);
        for (const auto& [anim, thing] : pairs)
            for (const auto& [path, property] : pose.tracksOf(anim))
                EXPECT_FALSE(path == thing && property == "position") << file << " " << anim << " moves " << thing;
    }
}

TEST(WeddingLayout, ButtonsComeInAndLeaveWithThePickerOutOfReach) {
    LayoutPose pose(sourceAssets(), "WeddingDressUp.csb");
    pose.gotoFrame(0);
    for (int j = 0; j < 3; ++j) EXPECT_FALSE(pose.worldBox("btn" + std::to_string(j)).meetsScreen()) << j;
    pose.playToEnd("BUttonComing");
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(pose.worldBox("btn" + std::to_string(j)).insideScreen()) << j;
    EXPECT_TRUE(pose.worldBox("grid/girdbtn1").insideScreen());
    EXPECT_FALSE(meets(pose.worldBox("tickbtn"), pose.worldBox("grid")));
    // The arrows answer by their own visibility, so after the dress-up they must be out of reach.
    pose.playToEnd("RemoveButton");
    for (const char* gone : {"btn0", "btn1", "btn2", "grid/girdbtn1", "grid/girdbtn2"})
        EXPECT_FALSE(pose.worldBox(gone).meetsScreen()) << gone;
}

}  // namespace
