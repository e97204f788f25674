// The kitchen in the real program: the autoplay walks the story from the main
// menu through the tailor shop and the kitchen into the venue, with strict
// assets, and the trace shows the cake decorated and photographed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/WholeStory.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(BreakfastProgram, AutoplayGoesFromTheMenuThroughTheKitchenIntoTheVenue) {
    const story::WholeStory& played = story::wholeStory();
    const int status = played.run.status;
    const std::string out = program::tail(played.run.err);
    const std::vector<json>& trace = played.run.trace;
    ASSERT_FALSE(trace.empty()) << out;

    std::vector<std::string> scenes;
    double kitchenStart = -1, venueStart = -1;
    for (const auto& e : trace) {
        if (e["ev"] != "scene") continue;
        scenes.push_back(e["name"]);
        if (e["name"] == "GamePlaySceneBreakfast" && kitchenStart < 0) kitchenStart = e["t"];
        if (e["name"] == "GamePlaySceneDecoration" && venueStart < 0) venueStart = e["t"];
    }
    ASSERT_FALSE(scenes.empty()) << out;
    EXPECT_EQ(scenes.front(), "MainMenu");
    auto kitchen = std::find(scenes.begin(), scenes.end(), "GamePlaySceneBreakfast");
    ASSERT_NE(kitchen, scenes.end()) << out;
    ASSERT_NE(kitchen + 1, scenes.end()) << out;
    EXPECT_EQ(*(kitchen - 1), "GamePlaySceneShopping");
    EXPECT_EQ(*(kitchen + 1), "GamePlaySceneDecoration");

    int handsDone = 0, photos = 0;
    for (const auto& e : trace) {
        const double t = e["t"];
        // Strict assets: nothing may be missing on the way into the venue.
        if (t <= venueStart) { EXPECT_NE(e["ev"], "missing") << e.dump(); }
        if (t < kitchenStart || t > venueStart) continue;
        if (e["ev"] == "anim" && e["node"] == "HandPointerBg" && e["name"].get<std::string>().rfind("HandEmpty", 0) == 0)
            ++handsDone;
        if (e["ev"] == "capture" && e["ok"] == true) ++photos;
    }
    // Three toppings settled on the cake, one photo.
    EXPECT_EQ(handsDone, 3);
    EXPECT_EQ(photos, 1);
    // A run that ends early must have ended after the venue came in.
    if (status != 0) {
        EXPECT_EQ(status, 3) << out;
        EXPECT_GT(trace.back()["t"].get<double>(), venueStart);
    }
}

}  // namespace
