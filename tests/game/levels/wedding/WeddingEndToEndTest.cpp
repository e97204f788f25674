// The whole story played by the `wedding` program's autoplay, as an outside
// check sees it: from the main menu through the five levels to the last
// popup, in strict-assets mode, with the ceremony's stages in their order.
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

TEST(WeddingEndToEnd, FromTheMainMenuAutoplayPlaysTheWholeStoryToTheLastPopup) {
    const story::WholeStory& played = story::wholeStory();
    const std::string& err = played.run.err;
    ASSERT_EQ(played.run.status, 0) << program::tail(err);

    const std::vector<json>& trace = played.run.trace;
    std::vector<std::string> scenes, stages, hostCalls;
    int garments = 0, pencil = 0, missing = 0;
    for (const auto& e : trace) {
        const std::string ev = e["ev"];
        if (ev == "scene") scenes.push_back(e["name"]);
        // The story plays the ceremony twice: the checks below are of its last visit.
        if (ev == "scene" && e["name"] == "GamePlaySceneWedding") {
            garments = pencil = 0;
            stages.clear();
        }
        if (ev == "missing") ++missing;
        if (ev == "host" && e["method"] != "getUniqueID")
            hostCalls.push_back(e["method"].get<std::string>() + "(" + e["arg"].dump() + ")");
        if (scenes.empty() || scenes.back() != "GamePlaySceneWedding") continue;
        if (ev == "effect" && e["file"] == "sounds/Pencil Sounds.mp3") ++pencil;
        if (ev != "anim") continue;
        const std::string name = e["name"];
        if (e["file"] == "WeddingBoy_2.csb" && name.rfind("MainAni", 0) == 0) ++garments;
        for (const char* stage : {"RemoveButton", "GateOpen", "BookCome", "PenRemvoe", "CuttingCake", "Eating0",
                                  "Eating1", "RemoveTable", "RingDrop", "ToyRewardGiven", "TextAni"})
            if (name == stage) stages.push_back(name);
    }
    EXPECT_EQ(missing, 0);
    // Every screen, the main menu first, and the story ends on the ceremony's popup.
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front(), "MainMenu");
    EXPECT_EQ(scenes.back(), "GamePlaySceneWedding") << "the story ends on the ceremony's popup";
    for (const char* screen : {"GamePlaySceneShopping", "GamePlaySceneBreakfast", "GamePlaySceneDecoration",
                               "GamePlaySceneMakeUp"})
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), screen), scenes.end()) << screen;
    EXPECT_EQ(garments, 3) << "a suit, a waistcoat and shoes";
    EXPECT_GE(pencil, 1);
    EXPECT_EQ(stages, (std::vector<std::string>{"RemoveButton", "GateOpen", "BookCome", "PenRemvoe", "CuttingCake",
                                                "Eating0", "Eating1", "RemoveTable", "RingDrop", "ToyRewardGiven",
                                                "TextAni"}));
    // The ceremony is made while the make-up's next is pressed, and asks for its interstitial on entering.
    ASSERT_GE(hostCalls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(hostCalls.end() - 3, hostCalls.end()),
              (std::vector<std::string>{"hideAd(1)", "loadAd(2)", "showAd(2)"}));
    EXPECT_NE(err.find("autoplay: GamePlaySceneWedding"), std::string::npos);
}

}  // namespace
