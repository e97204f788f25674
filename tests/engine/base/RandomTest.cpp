// The game's random generator: the same seed gives the same numbers on every
// platform, so the first draws are pinned here (the browser build runs the
// same test through the trace it writes).
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/base/Random.h"

namespace {

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    engine::random::seed(1);
    std::array<std::uint32_t, 3> first{};
    for (auto& n : first) n = engine::random::next();
    EXPECT_EQ(first, (std::array<std::uint32_t, 3>{1412771199u, 1791099446u, 124312908u}));
    engine::random::seed(1);
    EXPECT_EQ(engine::random::next(), first[0]);
    engine::random::seed(2);
    EXPECT_NE(engine::random::next(), first[0]);
}

TEST(Random, BelowStaysInRangeAndReachesEveryValue) {
    engine::random::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int n = engine::random::below(9);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 9);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 9u);
    for (int n : {0, 1, -3}) EXPECT_EQ(engine::random::below(n), 0) << n;
}

}  // namespace
