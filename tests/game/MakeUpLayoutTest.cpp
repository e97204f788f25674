// Rules of the make-up level's layouts that the code relies on: the face areas
// sit where the make-up shows, a tool at rest touches no area, the buttons have
// come in before btnAnim replaces itemsCome, and the loops join cleanly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/LayoutPose.h"

namespace {

using assetcheck::Box;
using assetcheck::json;
using assetcheck::LayoutPose;

const assetcheck::AssetTree& assets() {
    static assetcheck::AssetTree tree(WEDDING_SOURCE_ASSETS);
    return tree;
}

bool meets(const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }
bool holds(const Box& b, double x, double y) { return b.x0 <= x && x <= b.x1 && b.y0 <= y && y <= b.y1; }

bool sameValue(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-6;
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameValue(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

constexpr const char* kFace = "girl1/centreBone/faceBone/";

TEST(MakeUpLayout, EachAreaCoversItsMakeUpAndNoToolRestsOnOne) {
    LayoutPose scene(assets(), "makeUp.csb");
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
    LayoutPose early(assets(), "makeUp.csb"), done(assets(), "makeUp.csb");
    early.playAt("itemsCome", 28);
    done.playToEnd("itemsCome");
    for (const auto& [path, property] : done.tracksOf("itemsCome"))
        EXPECT_TRUE(sameValue(early.trackValue(path, property, 28), done.trackValue(path, property, 30)))
            << path << "." << property << " still moving at frame 28";
    for (int j = 0; j < 5; ++j) {
        std::string button = "btn" + std::to_string(j);
        EXPECT_TRUE(done.worldBox(button).insideScreen()) << button;
        EXPECT_FALSE(LayoutPose(assets(), "makeUp.csb").worldBox(button).meetsScreen()) << button << " comes in";
        if (j > 0) {
            EXPECT_FALSE(meets(done.worldBox(button), done.worldBox("btn" + std::to_string(j - 1))));
        }
    }
    EXPECT_TRUE(done.worldBox("grid").insideScreen());
}

TEST(MakeUpLayout, LoopsJoinAndTheHappyLoopEndsInTheRestingPose) {
    const std::pair<const char*, const char*> loops[] = {
        {"makeUp.csb", "btnAnim"}, {"makeUp_standingGirl1.csb", "breathing"}, {"makeUp_standingGirl1.csb", "ani"}};
    for (const auto& [file, anim] : loops) {
        LayoutPose pose(assets(), file);
        ASSERT_TRUE(pose.loaded()) << file;
        const json range = pose.timeline()["animations"][anim];
        for (const auto& [path, property] : pose.tracksOf(anim))
            EXPECT_TRUE(sameValue(pose.trackValue(path, property, range[0]), pose.trackValue(path, property, range[1])))
                << file << " " << anim << ": " << path << "." << property;
    }
    // The game switches from ani back to breathing after one round: nothing may jump.
    LayoutPose bride(assets(), "makeUp_standingGirl1.csb");
    const json happy = bride.timeline()["animations"]["ani"];
    for (const auto& [path, property] : bride.tracksOf("ani"))
        EXPECT_TRUE(sameValue(bride.trackValue(path, property, happy[1]), bride.trackValue(path, property, 0)))
            << path << "." << property;
    EXPECT_DOUBLE_EQ((happy[1].get<double>() - happy[0].get<double>()) / bride.timeline()["fps"].get<double>(),
                     200.0 / 60.0);
}

}  // namespace
