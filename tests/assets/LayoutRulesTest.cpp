// The rules every layout the game plays keeps, over one table each: a looping
// animation joins cleanly (its last frame is its first, wherever a child
// could see the jump), and a character's idle and its actions, run at once on
// one node, never key the same property.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "assets/LayoutPose.h"
#include "assets/LoopingAnimations.h"

namespace assetcheck {
namespace {

// Why a track may differ between a loop's ends: the jump shows nothing.
bool unseenAtBothEnds(const LayoutPose& first, const LayoutPose& last, const std::string& path,
                      const std::string& property, const json& range) {
    if (!first.worldBox(path).meetsScreen() && !last.worldBox(path).meetsScreen()) return true;
    if (first.trackValue(path, "visible", range[0]) == json(false) &&
        last.trackValue(path, "visible", range[1]) == json(false))
        return true;
    // A hint hand may jump back while it is faded out.
    return property != "opacity" && sameValue(first.trackValue(path, "opacity", range[0]), 0) &&
           sameValue(last.trackValue(path, "opacity", range[1]), 0);
}

bool joins(const std::string& property, const json& a, const json& b) {
    if (sameValue(a, b)) return true;
    // A wheel may turn whole rounds.
    return property == "rotation" && a.is_number() && b.is_number() &&
           std::fmod(std::abs(a.get<double>() - b.get<double>()), 360.0) < 1e-6;
}

TEST(LayoutRules, EveryLoopingAnimationJoinsCleanly) {
    for (const auto& [file, anim] : kLoopingAnimations) {
        LayoutPose first(sourceAssets(), file), last(sourceAssets(), file);
        ASSERT_TRUE(first.loaded()) << file;
        const json range = first.timeline()["animations"][anim];
        ASSERT_TRUE(range.is_array()) << file << " has no " << anim;
        first.playAt(anim, range[0]);
        last.playToEnd(anim);
        for (const auto& [path, property] : first.tracksOf(anim)) {
            const json a = first.trackValue(path, property, range[0]), b = last.trackValue(path, property, range[1]);
            EXPECT_TRUE(joins(property, a, b) || unseenAtBothEnds(first, last, path, property, range))
                << file << " " << anim << ": " << path << "." << property << " jumps from " << a << " to " << b;
        }
    }
}

TEST(LayoutRules, ACharactersIdleAndActionsDoNotFight) {
    struct Character {
        const char* file;
        const char* idle;
        std::vector<const char*> actions;
    };
    const Character characters[] = {
        {"mainChar1.csb", "Breathing", {"MainAni0"}},
        {"mainChar2.csb", "Breathing", {"MainAni"}},
        {"BreakfastGirl.csb", "Breathing", {"MainAni", "ani"}},
        {"WeddingBoy_2.csb", "Breathing", {"MainAni0", "MainAni1", "MainAni2"}},
        {"WeddingBoy.csb", "Breathing", {"MainAni0"}},
        {"WeddingGirl.csb", "Breathing", {"MainAni", "Eating"}},
    };
    for (const auto& [file, idle, actions] : characters) {
        LayoutPose pose(sourceAssets(), file);
        ASSERT_TRUE(pose.loaded()) << file;
        const auto idling = pose.tracksOf(idle);
        const std::set<std::pair<std::string, std::string>> still(idling.begin(), idling.end());
        for (const char* action : actions)
            for (const auto& t : pose.tracksOf(action))
                EXPECT_FALSE(still.count(t)) << file << ": " << t.first << "." << t.second << " is in " << idle
                                             << " and " << action;
    }
}

}  // namespace
}  // namespace assetcheck
