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
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(ShoppingProgram, AutoplayPlaysTheTailorShopFromTheMenuToItsPopup) {
    fs::path dir = fs::temp_directory_path() / ("wedding-program-tests-" + std::to_string(::getpid())) / "shopping-autoplay";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The popup is ready near 231 s; the autoplay then presses replay (the story plays the shop three times).
    std::string command = std::string(WEDDING_BINARY) + " --headless --autoplay --strict-assets --seconds 240" +
                          " --data-dir " + (dir / "data").string() + " --trace " + (dir / "trace.jsonl").string() +
                          " >" + (dir / "out.txt").string() + " 2>&1";
    int raw = std::system(command.c_str());
    int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream out;
    out << std::ifstream(dir / "out.txt").rdbuf();

    std::vector<json> trace;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) trace.push_back(json::parse(line));
    ASSERT_FALSE(trace.empty()) << out.str();

    std::vector<std::string> scenes;
    double shopStart = -1, shopEnd = 1e9;
    for (const auto& e : trace) {
        if (e["ev"] != "scene") continue;
        scenes.push_back(e["name"]);
        if (e["name"] == "GamePlaySceneShopping" && shopStart < 0) shopStart = e["t"];
        else if (shopStart >= 0 && shopEnd > 1e8) shopEnd = e["t"];
    }
    ASSERT_GE(scenes.size(), 2u) << out.str();
    EXPECT_EQ(scenes[0], "MainMenu");
    EXPECT_EQ(scenes[1], "GamePlaySceneShopping");

    // Every phase of the level ran, in story order, and the popup got ready.
    std::vector<std::string> story;
    double ready = -1;
    for (const auto& e : trace) {
        const double t = e["t"];
        if (t <= shopEnd) { EXPECT_NE(e["ev"], "missing") << e.dump(); }
        if (t < shopStart || t > shopEnd || e["ev"] != "anim") continue;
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
    EXPECT_EQ(story, phases) << out.str();
    EXPECT_GT(ready, shopStart) << "the level-complete popup got ready";

    // A run that ends early must have ended after the tailor shop.
    if (status != 0) {
        EXPECT_EQ(status, 3) << out.str();
        EXPECT_GT(trace.back()["t"].get<double>(), ready);
    }
    if (!HasFailure()) fs::remove_all(dir.parent_path());
}

}  // namespace
