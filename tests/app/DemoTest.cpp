// The demo: `wedding --autoplay` plays the story from the main menu to the
// last screen there is, says where it is with a line per level and stage, and
// with --shots leaves pictures of every screen it passed.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Runs the real program as a child process and judges it from outside: by exit status, trace file,
// standard error and picture names.
TEST(Demo, TheAutoplayPlaysTheWholeStoryWithALinePerLevelAndStage) {
    // The process id keeps test runs going on side by side out of each other's folder; clearing it
    // first drops what an earlier process with the same id left.
    fs::path dir = fs::temp_directory_path() / ("wedding-demo-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string command = std::string(WEDDING_BINARY) + " --headless --autoplay --strict-assets --seed 4" +
                          " --data-dir " + (dir / "data").string() + " --trace " + (dir / "trace.jsonl").string() +
                          " --shots " + (dir / "shots").string() + " --shot-every 60 2>" +
                          (dir / "stderr.txt").string();
    int raw = std::system(command.c_str());
    std::stringstream errText;
    errText << std::ifstream(dir / "stderr.txt").rdbuf();
    const std::string err = errText.str();
    // std::system returns a wait status, and WEXITSTATUS means something only after a normal exit.
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << err.substr(err.size() > 3000 ? err.size() - 3000 : 0);

    // The index doubles as the level number: 0 is the menu, 1 is shopping, 5 is the wedding. The
    // stage check below relies on it.
    const std::vector<std::string> story = {"MainMenu",
                                            "GamePlaySceneShopping",
                                            "GamePlaySceneBreakfast",
                                            "GamePlaySceneDecoration",
                                            "GamePlaySceneMakeUp",
                                            "GamePlaySceneWedding"};
    std::vector<std::string> scenes;
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
        auto e = nlohmann::json::parse(line);
        if (e["ev"] == "scene") scenes.push_back(e["name"]);
    }
    EXPECT_EQ(scenes, story) << "each screen once, in story order, to the end";

    // Per level: its stages numbered 1..K, each once, in order, and the level's own line first.
    const std::regex stageLine(R"(^autoplay: level (\d) (\S+), stage (\d+)/(\d+): .+ \(t [0-9.]+ s\)$)");
    std::map<std::string, std::vector<int>> stagesSeen;
    std::vector<std::string> screenLines;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, stageLine)) {
            EXPECT_EQ(story.at(std::stoi(m[1])), m[2].str()) << line;
            ASSERT_FALSE(screenLines.empty()) << "a stage before its level's line: " << line;
            EXPECT_EQ(screenLines.back(), m[2].str()) << line;
            std::vector<int>& seen = stagesSeen[m[2]];
            seen.push_back(std::stoi(m[3]));
            // The count after the push must equal the stage number: a repeated stage 2 makes the
            // size 3, a skipped one leaves it too small.
            EXPECT_EQ(seen.size(), size_t(std::stoi(m[3]))) << line;
            // The closing 0 marks that stage K of K came. Stages 1 to 3 of 3 leave {1, 2, 3, 0}; a
            // further stage line would then fail the size check.
            if (std::stoi(m[3]) == std::stoi(m[4])) seen.push_back(0);  // all of them
        } else if (line.rfind("autoplay: ", 0) == 0 && line.find(", stage ") == std::string::npos) {
            // The name runs from after the ten characters of "autoplay: " to the next colon.
            screenLines.push_back(line.substr(10, line.find(':', 10) - 10));
        }
    }
    // Compares just the first six, as further lines of this form may follow the last screen's.
    EXPECT_EQ(std::vector<std::string>(screenLines.begin(), screenLines.begin() + story.size()), story);
    // Starts at 1 because the menu's stage lines carry no level number, so stageLine doesn't match
    // them.
    for (size_t level = 1; level < story.size(); ++level) {
        const std::vector<int>& seen = stagesSeen[story[level]];
        EXPECT_TRUE(!seen.empty() && seen.back() == 0) << story[level] << ": not every stage was announced";
    }
    EXPECT_NE(err.find("the story is over"), std::string::npos);

    // At least one picture of every screen, named after it.
    std::map<std::string, int> shots;
    for (const auto& entry : fs::directory_iterator(dir / "shots")) {
        std::string name = entry.path().stem().string();  // shot-NNNN-Screen
        // The search starts past "shot-", so it finds the dash after the number:
        // "shot-0060-MainMenu" counts for MainMenu.
        shots[name.substr(name.find('-', 5) + 1)]++;
    }
    for (const std::string& screen : story) EXPECT_GT(shots[screen], 0) << "no picture of " << screen;
    // A failed ASSERT returns before this and leaves the folder for a look; a failed EXPECT
    // doesn't.
    fs::remove_all(dir);
}

}  // namespace
