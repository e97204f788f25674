#pragma once
// Times frames in alternating rounds, so two ways of drawing the same thing
// share the machine's ups and downs; reports the median of the rounds.

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace bench {

struct PairTiming {
    double firstMs = 0;   // median milliseconds per frame of the first way
    double secondMs = 0;  // same for the second way
};

inline double medianOf(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Milliseconds per call of `frame`, averaged over `frames` calls.
inline double timeFrames(const std::function<void()>& frame, int frames) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - t0;
    return d.count() / frames;
}

// `rounds` rounds of `frames` frames of each, after one warm-up round of each.
// `beforeSecond` runs (untimed) before every round of the second way, so it can
// replay the frames the first way just drew.
inline PairTiming timePair(const std::function<void()>& first, const std::function<void()>& second, int rounds,
                           int frames, const std::function<void()>& beforeFirst = {},
                           const std::function<void()>& beforeSecond = {}) {
    std::vector<double> a, b;
    for (int r = -1; r < rounds; ++r) {
        if (beforeFirst) beforeFirst();
        double ms = timeFrames(first, frames);
        if (beforeSecond) beforeSecond();
        double bareMs = timeFrames(second, frames);
        if (r < 0) continue;  // warm-up
        a.push_back(ms);
        b.push_back(bareMs);
    }
    return {medianOf(a), medianOf(b)};
}

}  // namespace bench
