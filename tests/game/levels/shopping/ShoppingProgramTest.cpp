// The tailor shop in the real program: the autoplay goes from the main menu
// through the whole level to its popup, with strict assets.
#include <gtest/gtest.h>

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

// Reads the trace of one complete autoplay run and checks the part that belongs to the tailor's
// shop. A first pass over the scene events finds when the shop began and when the next scene ended
// it; a second pass rejects missing assets up to that end and collects the animations played
// inside the span. The collected names must equal the whole expected list, so a phase that is left
// out, added or moved fails the test. An empty trace stops the test at once, with the tail of the
// run's error output as the message.
TEST(ShoppingProgram, AutoplayPlaysTheTailorShopFromTheMenuToItsPopup) {
    const story::WholeStory& played = story::wholeStory();
    const int status = played.run.status;
    const std::string out = program::tail(played.run.err);
    const std::vector<json>& trace = played.run.trace;
    ASSERT_FALSE(trace.empty()) << out;

    std::vector<std::string> scenes;
    // -1 stands for not seen yet. If no scene follows the shop, shopEnd stays at 1e9 and the span
    // runs to the end of the trace.
    double shopStart = -1, shopEnd = 1e9;
    for (const auto& e : trace) {
        if (e["ev"] != "scene") continue;
        scenes.push_back(e["name"]);
        if (e["name"] == "GamePlaySceneShopping" && shopStart < 0) shopStart = e["t"];
        else if (shopStart >= 0 && shopEnd > 1e8) shopEnd = e["t"];
    }
    ASSERT_GE(scenes.size(), 2u) << out;
    EXPECT_EQ(scenes[0], "MainMenu");
    EXPECT_EQ(scenes[1], "GamePlaySceneShopping");

    // Every phase of the level ran, in story order, and the popup got ready.
    std::vector<std::string> story;
    double ready = -1;
    for (const auto& e : trace) {
        const double t = e["t"];
        if (t <= shopEnd) { EXPECT_NE(e["ev"], "missing") << e.dump(); }
        if (t < shopStart || t > shopEnd || e["ev"] != "anim") continue;
        // The same phase logged twice in a row is kept once; one that comes back after another is
        // kept again and breaks the match.
        if (e["file"] == "shopping.csb" && (story.empty() || story.back() != e["name"])) story.push_back(e["name"]);
        if (e["file"] == "levelUpMenu.csb" && e["name"] == "TextAni" && ready < 0) ready = t;
    }
    const std::vector<std::string> phases = {
        "girlIn", "girlBringDress", "girlBringTape", "measurementScreenCome", "measure1", "measure2", "measure3",
        "measureMentdone", "shirtClothCome", "chalkAni1", "chalkMove1", "chalkAni2", "chalkMove2", "scissorCome",
        "scissorAni1", "scissorMove1", "scissorAni2", "scissorMove2", "shirtCuttingDone", "lowerDressClothCome",
        "chalkAni3", "chalkMove3", "chalkAni4", "chalkMove4", "scissorCome2", "scissorAni3", "scissorMove3",
        "scissorAni4", "scissorMove4", "lowerDressCuttingDone", "machineCome", "machineDone", "ironScreencome",
        "showerAni", "ironAni", "colorGridCome", "gridGo", "ironScreengo", "girlBringShoes", "shoesMove",
        "girlBringEarings", "eaRingsMove", "girlBringNeckLace", "neckLaceMove", "atmCome", "cardAni", "cardMove",
        "moneyOut"};
    EXPECT_EQ(story, phases) << out;
    EXPECT_GT(ready, shopStart) << "the level-complete popup got ready";

    // A run that ends early must have ended after the tailor shop.
    if (status != 0) {
        EXPECT_EQ(status, 3) << out;
        EXPECT_GT(trace.back()["t"].get<double>(), ready);
    }
}

}  // namespace
