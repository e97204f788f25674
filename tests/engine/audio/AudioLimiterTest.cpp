#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/audio/Limiter.h"

namespace {

constexpr float kCeiling = 0.891f;
constexpr std::size_t kAhead = 88;

// Stereo frames of a sine at `amplitude`, with a burst of `burst` times louder noise in the middle.
std::vector<float> signal(std::size_t frames, float amplitude, float burst) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    std::vector<float> out(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        float v = amplitude * std::sin(static_cast<float>(f) * 0.05f);
        if (f > frames / 3 && f < frames / 2) v += burst * noise(rng);
        out[2 * f] = v;
        out[2 * f + 1] = -v;
    }
    return out;
}

}  // namespace

// Quiet sound passes untouched (only delayed); a sum up to three times full
// scale comes out under the ceiling, in any block size the device asks for.
TEST(AudioLimiter, PassesQuietSoundAndHoldsLoudSoundUnderTheCeiling) {
    struct Case {
        float amplitude, burst;
        std::size_t block;
    };
    for (Case c : {Case{0.5f, 0.0f, 1024}, Case{0.8f, 2.2f, 1024}, Case{2.9f, 0.0f, 7}, Case{0.3f, 3.0f, 1}}) {
        SCOPED_TRACE(testing::Message() << "amplitude " << c.amplitude << " burst " << c.burst);
        engine::Limiter limiter(2, kCeiling, kAhead, 6615);
        std::vector<float> in = signal(20000, c.amplitude, c.burst), out = in;
        for (std::size_t at = 0; at < 20000; at += c.block)
            limiter.process(out.data() + 2 * at, std::min(c.block, 20000 - at));
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, kCeiling);
        if (c.burst == 0 && c.amplitude < kCeiling) {
            for (std::size_t i = 2 * kAhead; i < out.size(); ++i) {
                ASSERT_FLOAT_EQ(out[i], in[i - 2 * kAhead]) << i;
            }
        }
        if (c.amplitude > kCeiling) {
            EXPECT_GT(peak, 0.99f * kCeiling) << "limited, not just made quieter";
        }
    }
}

// After a loud moment the gain comes back: the quiet sound that follows is not left ducked.
TEST(AudioLimiter, LetsTheGainBackUpAfterAPeak) {
    engine::Limiter limiter(1, kCeiling, kAhead, 6615);
    std::vector<float> loud(2000, 3.0f), quiet(44100, 0.4f);
    limiter.process(loud.data(), loud.size());
    EXPECT_NEAR(limiter.gain(), kCeiling / 3.0f, 1e-3);
    limiter.process(quiet.data(), quiet.size());
    EXPECT_GT(limiter.gain(), 0.99f);
    EXPECT_NEAR(quiet.back(), 0.4f, 0.01f);
}
