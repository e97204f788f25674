// The list of levels: each entry is the level it says it is (its number in
// the story's order, its scene, its frame's row, its picture in the parents'
// corner, its plan on the story's first visit), and what asks the list by
// number, by scene or by timing finds it.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/autoplay/AutoplayStory.h"
#include "engine/files/FileUtils.h"
#include "levels/kit/KitTimings.h"
#include "levels/Levels.h"
#include "levels/Timings.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;

class LevelsTest : public harness::GameTest {};

TEST_F(LevelsTest, EachEntryIsTheLevelItNamesInTheStorysOrder) {
    ASSERT_FALSE(levels::all().empty());
    std::set<std::string> scenes;
    int number = 0;
    for (const LevelEntry* level : levels::all()) {
        SCOPED_TRACE(level->sceneName);
        EXPECT_EQ(level->number, ++number) << "numbered from 1, in the list's order";
        EXPECT_TRUE(scenes.insert(level->sceneName).second) << "one scene, one level";
        EXPECT_EQ(levels::byNumber(level->number), level);
        EXPECT_EQ(levels::byScene(level->sceneName), level);
        EXPECT_EQ(level->frame().sceneName, level->sceneName) << "its frame's row is its own";
        EXPECT_FALSE(engine::FileUtils::instance().fullPathFor(level->cornerPicture).empty())
            << "its picture in the parents' corner: " << level->cornerPicture;
        runScene(level->create());
        EXPECT_EQ(screen(), level->sceneName);
    }
    EXPECT_EQ(levels::byNumber(0), nullptr);
    EXPECT_EQ(levels::byNumber(number + 1), nullptr);
    EXPECT_EQ(levels::byScene("MainMenu"), nullptr);
}

// A name given twice would hide one of the two from every plan.
TEST_F(LevelsTest, EveryNamedTimingIsFoundByItsNameAndNamedOnce) {
    std::set<std::string> names;
    auto check = [&](const NamedTiming& t) {
        EXPECT_TRUE(names.insert(std::string(t.name)).second) << t.name << " is named twice";
        EXPECT_EQ(levels::timing(t.name), t.seconds) << t.name;
    };
    for (const NamedTiming& t : kKitTimings) check(t);
    for (const LevelEntry* level : levels::all())
        for (const NamedTiming& t : level->timings) check(t);
    EXPECT_EQ(levels::timing("shopping.noSuchThing"), std::nullopt);
}

TEST_F(LevelsTest, TheShippedStoryPlaysEachLevelsPlanOnItsFirstVisit) {
    std::string error;
    const auto story = wedding::loadStory((fs::path(WEDDING_SOURCE_ASSETS).parent_path() / "autoplay").string(), error);
    ASSERT_TRUE(story) << error;
    for (const LevelEntry* level : levels::all()) {
        const wedding::StoryVisit* visit = story->firstVisit(level->sceneName);
        ASSERT_NE(visit, nullptr) << level->sceneName << " is never visited";
        ASSERT_FALSE(visit->plans.empty());
        EXPECT_EQ(visit->plans.front(), level->plan) << level->sceneName;
    }
}

// The browser build fetches a level's files as the package named after its folder: one with
// none would have them in the first package, which comes before the main menu shows.
TEST_F(LevelsTest, EachLevelHasAPackageOfItsFolderInTheBrowserBuild) {
    std::ifstream rules(fs::path(WEDDING_SOURCE_ASSETS).parent_path() / "web" / "packages.txt");
    std::map<std::string, std::string> when;  // package -> when its files are put in place
    for (std::string line; std::getline(rules, line);) {
        if (line.empty() || line[0] == '#' || std::isspace(static_cast<unsigned char>(line[0]))) continue;
        std::istringstream words(line);
        std::string name;
        words >> name >> when[name];
    }
    ASSERT_FALSE(when.empty()) << "no web/packages.txt";
    for (const LevelEntry* level : levels::all()) {
        const std::string folder = levels::folder(*level);
        EXPECT_TRUE(fs::is_directory(fs::path(WEDDING_SOURCE_ASSETS).parent_path() / "src" / "levels" / folder)) << folder;
        EXPECT_EQ(when[folder], "asked") << level->sceneName << ": web/packages.txt names no package '" << folder
                                         << " asked' holding its files";
    }
}

}  // namespace
