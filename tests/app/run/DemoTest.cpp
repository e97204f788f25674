// The demo: `wedding --autoplay` plays the story from the main menu to the
// last screen there is, says where it is with a line per level and stage, and
// with --shots leaves pictures of every screen it passed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/WholeStory.h"

namespace {

namespace fs = std::filesystem;

TEST(Demo, TheAutoplayPlaysTheWholeStoryWithALinePerLevelAndStage) {
    const story::WholeStory& played = story::wholeStory();
    const fs::path& dir = played.dir;
    const std::string& err = played.run.err;
    ASSERT_EQ(played.run.status, 0) << program::tail(err, 3000);

    // The screens of the story (autoplay/story.txt), each visit in its order, to the end.
    std::vector<std::string> story;
    std::ifstream storyFile(std::string(WEDDING_SOURCE_ASSETS) + "/../autoplay/story.txt");
    for (std::string line; std::getline(storyFile, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        if (std::string screen; words >> screen) story.push_back(screen);
    }
    ASSERT_GE(story.size(), 6u);
    std::vector<std::string> scenes;
    for (const auto& e : played.run.trace)
        if (e["ev"] == "scene") scenes.push_back(e["name"]);
    EXPECT_EQ(scenes, story) << "each screen in story order, to the end";

    // Per visit: the screen's line, then its stages numbered 1..K, each once, in order, every one done.
    const std::regex stageLine(R"(^autoplay: (level (\d) )?(\S+), stage (\d+)/(\d+): .+ \(t [0-9.]+ s\)$)");
    const std::vector<std::string> levels = {"MainMenu",
                                             "GamePlaySceneShopping",
                                             "GamePlaySceneBreakfast",
                                             "GamePlaySceneDecoration",
                                             "GamePlaySceneMakeUp",
                                             "GamePlaySceneWedding"};
    std::vector<std::string> screenLines;
    int stagesDone = 0, stagesOwed = 0;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, stageLine)) {
            ASSERT_FALSE(screenLines.empty()) << "a stage before its screen's line: " << line;
            EXPECT_EQ(screenLines.back(), m[3].str()) << line;
            if (m[1].matched) {
                EXPECT_EQ(levels.at(std::stoi(m[2])), m[3].str()) << line;
            }
            EXPECT_EQ(std::stoi(m[4]), ++stagesDone) << line;
            stagesOwed = std::stoi(m[5]);
        } else if (line.rfind("autoplay: ", 0) == 0 && line.find(", stage ") == std::string::npos) {
            EXPECT_EQ(stagesDone, stagesOwed) << "not every stage was done before " << line;
            screenLines.push_back(line.substr(10, line.find(':', 10) - 10));
            stagesDone = stagesOwed = 0;
        }
    }
    EXPECT_EQ(stagesDone, stagesOwed) << "not every stage of the last screen was done";
    EXPECT_EQ(screenLines, story);
    EXPECT_NE(err.find("the story is over"), std::string::npos);

    // At least one picture of every screen, named after it.
    std::map<std::string, int> shots;
    for (const auto& entry : fs::directory_iterator(dir / "shots")) {
        std::string name = entry.path().stem().string();  // shot-NNNN-Screen
        shots[name.substr(name.find('-', 5) + 1)]++;
    }
    for (const std::string& screen : story) EXPECT_GT(shots[screen], 0) << "no picture of " << screen;
}

}  // namespace
