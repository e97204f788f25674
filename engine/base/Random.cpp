#include "engine/base/Random.h"

namespace engine::random {

namespace {

// PCG32 (XSH RR), one stream: small, fast and the same on every compiler.
constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
constexpr std::uint64_t kIncrement = 1442695040888963407ull;

std::uint64_t state = 0;
bool seeded = false;

std::uint32_t step() {
    const std::uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace

void seed(std::uint64_t value) {
    state = 0;
    step();
    state += value;
    step();
    seeded = true;
}

std::uint32_t next() {
    if (!seeded) seed(1);
    return step();
}

int below(int n) {
    if (n < 1) return 0;
    // Scaled, not taken modulo: no bias towards the low numbers worth speaking of for small n.
    return static_cast<int>((static_cast<std::uint64_t>(next()) * static_cast<std::uint32_t>(n)) >> 32);
}

}  // namespace engine::random
