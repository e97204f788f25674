#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Ducker.h"

namespace {

constexpr int kRate = 44100;

// Mixes `seconds` of stereo buffers of `block` frames: the rest of the mix at
// `rest` throughout, a voice at `voice` for its first `voiceSeconds`. Returns
// the mix after ducking.
std::vector<float> mix(engine::Ducker& ducker, std::size_t block, float rest, float voice, double voiceSeconds,
                       double seconds) {
    const auto frames = static_cast<std::size_t>(seconds * kRate), voiced = static_cast<std::size_t>(voiceSeconds * kRate);
    std::vector<float> out;
    for (std::size_t at = 0; at < frames; at += block) {
        const std::size_t n = std::min(block, frames - at);
        std::vector<float> buffer(2 * n, rest);
        if (at < voiced) {
            // The voice ends where it ends, in the middle of a buffer or not.
            const std::size_t sounding = std::min(n, voiced - at);
            std::vector<float> line(2 * sounding, voice);
            ducker.lift(line.data(), sounding, 0);
            for (std::size_t i = 0; i < line.size(); ++i) buffer[i] += line[i];
        }
        ducker.duck(buffer.data(), n);
        out.insert(out.end(), buffer.begin(), buffer.end());
    }
    return out;
}

float at(const std::vector<float>& out, double seconds) { return out[2 * static_cast<std::size_t>(seconds * kRate)]; }

}  // namespace

// Under a voice the rest of the mix goes down to the depth within a few
// milliseconds and comes back after it, never in a step, in any buffer size;
// the voice itself keeps its level.
TEST(AudioDucker, TheRestGivesWayUnderAVoiceSmoothlyAndTheVoiceKeepsItsLevel) {
    const float depth = std::pow(10.0f, -12.0f / 20.0f);
    for (std::size_t block : {1024u, 7u, 4096u}) {
        SCOPED_TRACE(testing::Message() << "buffers of " << block);
        engine::Ducker rest = engine::makeVoiceDucker(2, kRate);
        std::vector<float> under = mix(rest, block, 0.5f, 0.0f, 1.0, 3.0);
        EXPECT_NEAR(at(under, 0.05), 0.5f * depth, 0.005f) << "down within 50 ms";
        EXPECT_NEAR(at(under, 0.95), 0.5f * depth, 0.001f) << "and held while the voice sounds";
        EXPECT_GT(at(under, 1.0 + 0.05), at(under, 1.0 - 0.01)) << "easing back once it ends";
        EXPECT_NEAR(at(under, 2.5), 0.5f, 0.005f) << "back within a second and a half";
        float steepest = 0;
        for (std::size_t i = 2; i < under.size(); i += 2) steepest = std::max(steepest, std::fabs(under[i] - under[i - 2]));
        EXPECT_LT(steepest, 0.5f * 0.02f) << "no step: at most 2% of the level from one frame to the next";

        engine::Ducker alone = engine::makeVoiceDucker(2, kRate);
        std::vector<float> voice = mix(alone, block, 0.0f, 0.4f, 1.0, 1.0);
        for (float v : voice) ASSERT_NEAR(v, 0.4f, 1e-6f);
    }
}
