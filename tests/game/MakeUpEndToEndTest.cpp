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
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(MakeUpEndToEnd, FromTheMainMenuAutoplayDoesEveryMakeUpAndGoesOnToTheCeremony) {
    fs::path dir = fs::temp_directory_path() / ("wedding-program-tests-" + std::to_string(::getpid())) / "make-up";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string command = std::string(WEDDING_BINARY) + " --headless --autoplay --strict-assets --seed 4" +
                          " --data-dir " + (dir / "data").string() + " --trace " + (dir / "trace.jsonl").string() +
                          " 2>" + (dir / "stderr.txt").string();
    int raw = std::system(command.c_str());
    std::stringstream err;
    err << std::ifstream(dir / "stderr.txt").rdbuf();
    ASSERT_TRUE(WIFEXITED(raw)) << err.str();
    EXPECT_EQ(WEXITSTATUS(raw), 0) << err.str().substr(err.str().size() > 2000 ? err.str().size() - 2000 : 0);

    std::vector<json> trace;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) trace.push_back(json::parse(line));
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
    if (!HasFailure()) fs::remove_all(dir.parent_path());
}

}  // namespace
