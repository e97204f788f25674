// The make-up level played by the `wedding` program's autoplay, as an outside
// check sees it: the story is played from the main menu to the make-up, every
// kind of make-up goes on, a photo is taken, and next leads to the ceremony,
// with no asset missing.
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

TEST(MakeUpEndToEnd, FromTheMainMenuAutoplayDoesEveryMakeUpAndGoesOnToTheCeremony) {
    const story::WholeStory& played = story::wholeStory();
    ASSERT_EQ(played.run.status, 0) << program::tail(played.run.err);

    const std::vector<json>& trace = played.run.trace;
    std::vector<std::string> scenes, hostCalls;
    int flights = 0, happyBride = 0, photos = 0;
    for (const auto& e : trace) {
        const std::string ev = e["ev"];
        if (ev == "scene") scenes.push_back(e["name"]);
        // Only what happens in the make-up level.
        if (scenes.empty() || scenes.back() != "GamePlaySceneMakeUp") continue;
        if (ev == "host" && e["method"] != "getUniqueID")
            hostCalls.push_back(e["method"].get<std::string>() + "(" + e["arg"].dump() + ")");
        if (ev == "effect" && e["file"] == "star-particles-2.mp3") ++flights;
        if (ev == "anim" && e["node"] == "girl1" && e["name"] == "ani") ++happyBride;
        if (ev == "capture" && e["ok"] == true) ++photos;
    }
    auto at = std::find(scenes.begin(), scenes.end(), "GamePlaySceneMakeUp");
    ASSERT_NE(at, scenes.end()) << "the story never reached the make-up";
    ASSERT_NE(at + 1, scenes.end()) << "next led nowhere";
    EXPECT_EQ(*(at + 1), "GamePlaySceneWedding");
    EXPECT_EQ(flights, 5) << "one item of each kind left the picker";
    EXPECT_EQ(happyBride, 3) << "eye shadow, lipstick and blush were rubbed in";
    EXPECT_EQ(photos, 1);
    ASSERT_GE(hostCalls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(hostCalls.begin(), hostCalls.begin() + 3),
              (std::vector<std::string>{"showAd(1)", "loadAd(2)", "showAd(2)"}));
}

}  // namespace
