// Rules of the make-up level's layouts that the code relies on: the face areas
// sit where the make-up shows, a tool at rest touches no area, the buttons have
// come in before btnAnim replaces itemsCome, and the happy loop ends in the
// resting pose (the loops join: LayoutRulesTest).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/LayoutPose.h"

namespace {

using assetcheck::Box;
using assetcheck::json;
using assetcheck::LayoutPose;
using assetcheck::sameValue;
using assetcheck::sourceAssets;

constexpr const char* kFace = "girl1/centreBone/faceBone/";

TEST(MakeUpLayout, EachAreaCoversItsMakeUpAndNoToolRestsOnOne) {
    LayoutPose scene(sourceAssets(), "makeUp.csb");
    ASSERT_TRUE(scene.loaded());
    const struct {
        const char* area;
        const char* face;
        const char* tool;
    } tools[] = {{"rect", "shadow", "eyeMakeUp"}, {"rect3", "lipss", "lipStick"}, {"rect4", "blushOn", "blushOn"}};
    for (const auto& t : tools) {
        SCOPED_TRACE(t.area);
        Box area = scene.worldBox(t.area), face = scene.worldBox(std::string(kFace) + t.face);
        EXPECT_TRUE(holds(area, (face.x0 + face.x1) / 2, (face.y0 + face.y1) / 2)) << "rubbing where it shows";
        // The game puts a chosen tool at (197, 334).
        (*scene.node(t.tool))["position"] = json::array({197, 334});
        for (const char* other : {"rect", "rect3", "rect4"})
            EXPECT_FALSE(meets(scene.worldBox(t.tool), scene.worldBox(other))) << t.tool << " at rest on " << other;
    }
}

TEST(MakeUpLayout, ButtonsAreInPlaceBeforeBtnAnimTakesOver) {
    // The game plays btnAnim 0.5 s (30 frames) after itemsCome; it replaces it, so itemsCome must be done by then.
    LayoutPose early(sourceAssets(), "makeUp.csb"), done(sourceAssets(), "makeUp.csb");
    early.playAt("itemsCome", 28);
    done.playToEnd("itemsCome");
    for (const auto& [path, property] : done.tracksOf("itemsCome"))
        EXPECT_TRUE(sameValue(early.trackValue(path, property, 28), done.trackValue(path, property, 30)))
            << path << "." << property << " still moving at frame 28";
    for (int j = 0; j < 5; ++j) {
        std::string button = "btn" + std::to_string(j);
        EXPECT_TRUE(done.worldBox(button).insideScreen()) << button;
        EXPECT_FALSE(LayoutPose(sourceAssets(), "makeUp.csb").worldBox(button).meetsScreen()) << button << " comes in";
        if (j > 0) {
            EXPECT_FALSE(meets(done.worldBox(button), done.worldBox("btn" + std::to_string(j - 1))));
        }
    }
    EXPECT_TRUE(done.worldBox("grid").insideScreen());
}

TEST(MakeUpLayout, TheHappyLoopEndsInTheRestingPose) {
    // The game switches from ani back to breathing after one round: nothing may jump.
    LayoutPose bride(sourceAssets(), "makeUp_standingGirl1.csb");
    const json happy = bride.timeline()["animations"]["ani"];
    for (const auto& [path, property] : bride.tracksOf("ani"))
        EXPECT_TRUE(sameValue(bride.trackValue(path, property, happy[1]), bride.trackValue(path, property, 0)))
            << path << "." << property;
    EXPECT_DOUBLE_EQ((happy[1].get<double>() - happy[0].get<double>()) / bride.timeline()["fps"].get<double>(),
                     200.0 / 60.0);
}

}  // namespace
