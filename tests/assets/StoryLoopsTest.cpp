// The table of looping animations the layout rules check holds every
// animation the whole story plays looping: a new loop cannot skip the rules.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "assets/LoopingAnimations.h"
#include "support/WholeStory.h"

namespace {

TEST(StoryLoops, EveryLoopTheStoryPlaysIsInTheLayoutRulesTable) {
    const story::WholeStory& played = story::wholeStory();
    ASSERT_EQ(played.run.status, 0) << program::tail(played.run.err);
    std::set<std::pair<std::string, std::string>> table;
    for (const auto& [file, anim] : assetcheck::kLoopingAnimations) table.emplace(file, anim);
    std::set<std::pair<std::string, std::string>> looped;
    for (const auto& e : played.run.of("anim"))
        if (e.value("loop", false)) looped.emplace(e["file"], e["name"]);
    ASSERT_GT(looped.size(), 50u);
    for (const auto& loop : looped)
        EXPECT_TRUE(table.count(loop)) << loop.first << " " << loop.second
                                       << " loops in the story: add it to tests/assets/LoopingAnimations.h";
}

}  // namespace
