// The story played by the `wedding` program's autoplay from the main menu, in
// strict-assets mode, through level 3's level-complete popup: the venue is
// decorated and its four choices are kept for the wedding.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/WholeStory.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(DecorationStory, AutoplayFromTheMainMenuDecoratesTheVenueAndKeepsTheChoices) {
    const story::WholeStory& played = story::wholeStory();
    const int status = played.run.status;
    const std::vector<json>& trace = played.run.trace;
    ASSERT_FALSE(trace.empty());

    // The screens up to the venue's first visit, and where it ends (the story replays it).
    // The venue is built (and its keys reset) while the screen before it is still showing.
    std::vector<std::string> scenes;
    size_t before = 0, begin = trace.size(), end = trace.size();
    for (size_t i = 0; i < trace.size(); ++i) {
        if (trace[i]["ev"] != "scene") continue;
        scenes.push_back(trace[i]["name"]);
        if (begin == trace.size() && trace[i]["name"] == "GamePlaySceneDecoration") begin = i;
        else if (begin == trace.size()) before = i;
        else if (end == trace.size()) end = i;
    }
    ASSERT_LT(begin, trace.size()) << "level 3 never came";
    ASSERT_GE(scenes.size(), 2u);
    EXPECT_EQ(scenes.front(), "MainMenu");
    EXPECT_EQ(trace[before]["name"], "GamePlaySceneBreakfast") << "the venue comes after the kitchen";

    // Strict assets: nothing was missing up to the end of level 3 (a later level may still stop the run).
    for (size_t i = 0; i < end; ++i)
        ASSERT_NE(trace[i]["ev"], "missing") << trace[i].dump();
    EXPECT_TRUE(status == 0 || (status == 3 && end < trace.size())) << "status " << status;

    // The keys start afresh on entering, then hold the autoplay's design of each kind (never the first).
    std::vector<std::vector<int>> written(4);
    bool popup = false;
    for (size_t i = before; i < end; ++i) {
        const json& e = trace[i];
        if (e["ev"] == "setting" && e["key"].get<std::string>().rfind("MakeUpThing", 0) == 0)
            written[e["key"].get<std::string>().back() - '0'].push_back(e["value"]);
        popup = popup || (e["ev"] == "anim" && e["file"] == "levelUpMenu.csb" && e["name"] == "ToyRewardGiven");
    }
    // (A replay's venue is built, and resets them, while this one's popup still shows.)
    const int chosen[] = {4, 5, 1, 2};
    for (int c = 0; c < 4; ++c) {
        ASSERT_GE(written[c].size(), 2u) << "MakeUpThing" << c;
        EXPECT_EQ(std::vector<int>(written[c].begin(), written[c].begin() + 2), (std::vector<int>{0, chosen[c]}))
            << "MakeUpThing" << c;
    }
    EXPECT_TRUE(popup) << "the level-complete popup of level 3";
}

}  // namespace
