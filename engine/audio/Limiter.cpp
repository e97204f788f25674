#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int channels, float ceiling, std::size_t lookahead, float releaseFrames)
    : channels_(std::max(1, channels)),
      ceiling_(ceiling),
      lookahead_(std::max<std::size_t>(1, lookahead)),
      releaseStep_(1.0f - std::exp(-1.0f / std::max(1.0f, releaseFrames))),
      needed_(lookahead_ + 1, 1.0f),
      delayed_(lookahead_ * static_cast<std::size_t>(channels_), 0.0f),
      held_(lookahead_, 1.0f) {}

void Limiter::process(float* samples, std::size_t frames) {
    const auto ch = static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * ch;
        float peak = 0.0f;
        for (std::size_t c = 0; c < ch; ++c) peak = std::max(peak, std::fabs(frame[c]));
        needed_[neededPos_] = peak > ceiling_ ? ceiling_ / peak : 1.0f;
        neededPos_ = (neededPos_ + 1) % needed_.size();

        // The gain must be down for every frame of the window the smoothing
        // below spans: the least needed over the last lookahead + 1 frames,
        // rising back towards 1 no faster than the release allows.
        float least = *std::min_element(needed_.begin(), needed_.end());
        lastHeld_ = std::min(least, lastHeld_ + (1.0f - lastHeld_) * releaseStep_);
        held_[ringPos_] = lastHeld_;
        float sum = 0.0f;
        for (float h : held_) sum += h;
        // The mean of gains that are each no more than the delayed frame needs is no more than it needs.
        gain_ = std::min(1.0f, sum / static_cast<float>(held_.size()));
        lowest_ = std::min(lowest_, gain_);

        float* out = &delayed_[ringPos_ * ch];
        for (std::size_t c = 0; c < ch; ++c) {
            float late = out[c];
            out[c] = frame[c];
            // Rounding in the mean must not let a sample past the ceiling.
            frame[c] = std::clamp(late * gain_, -ceiling_, ceiling_);
        }
        ringPos_ = (ringPos_ + 1) % held_.size();
    }
}

Limiter makeOutputLimiter(int channels, int frequency) {
    const float rate = static_cast<float>(std::max(1, frequency));
    // -1 dBFS: what the files' true peaks are held to, kept for the mix too.
    return Limiter(channels, std::pow(10.0f, -1.0f / 20.0f), static_cast<std::size_t>(rate * 0.002f), rate * 0.15f);
}

}  // namespace engine
