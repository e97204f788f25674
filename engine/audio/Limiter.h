#pragma once
// A peak limiter for the mixed output. The voice, an effect and the music
// sounding at once can add up past full scale; the mixer sums in float
// (nothing clips there), and this brings the sum back under the ceiling
// smoothly instead of letting the sound card clip it. It looks a short way
// ahead (the output is delayed by that much), so the gain is already down
// when a peak arrives, and lets the gain back up slowly after it.

#include <cstddef>
#include <vector>

namespace engine {

class Limiter {
public:
    // `ceiling` in linear full scale; `lookahead` and `release` in frames.
    Limiter(int channels, float ceiling, std::size_t lookahead, float releaseFrames);

    // Limits interleaved frames in place (delaying them by `lookahead`).
    void process(float* samples, std::size_t frames);
    // The gain applied to the last frame written (1 when nothing is limited), and the lowest yet.
    float gain() const { return gain_; }
    float lowestGain() const { return lowest_; }
    float ceiling() const { return ceiling_; }
    std::size_t lookahead() const { return lookahead_; }
    int channels() const { return channels_; }

private:
    int channels_;
    float ceiling_;
    std::size_t lookahead_;
    float releaseStep_;
    // The last lookahead + 1 frames' needed gains (each the most that keeps that frame under the ceiling).
    std::vector<float> needed_;
    std::size_t neededPos_ = 0;
    // The last `lookahead` frames: their samples (the delay) and their gains after release (smoothed over).
    std::vector<float> delayed_;
    std::vector<float> held_;
    std::size_t ringPos_ = 0;
    float lastHeld_ = 1.0f;
    float gain_ = 1.0f;
    float lowest_ = 1.0f;
};

// The limiter the game's mixer uses: 1 dB under full scale, 2 ms ahead, ~150 ms release at 44.1 kHz.
Limiter makeOutputLimiter(int channels, int frequency);

}  // namespace engine
