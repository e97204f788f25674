/*
 * Works out one gain per frame and uses it twice: its inverse on the voice before mixing, then the
 * gain itself on the whole mix, so the two cancel for the voice. The easing continues from one
 * buffer to the next through gain_.
 */
#include "engine/audio/Ducker.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Each step closes a fixed share of the remaining gap, leaving about 37% of it after the given
// number of frames.
Ducker::Ducker(int channels, float depth, float attackFrames, float releaseFrames)
    : channels_(std::max(1, channels)),
      depth_(std::clamp(depth, 0.0f, 1.0f)),
      attackStep_(1.0f - std::exp(-1.0f / std::max(1.0f, attackFrames))),
      releaseStep_(1.0f - std::exp(-1.0f / std::max(1.0f, releaseFrames))),
      gains_(8192, 1.0f) {}

void Ducker::extend(std::size_t frames) {
    // Mixing buffers are a few thousand frames; a larger one grows this once.
    if (frames > gains_.size()) gains_.resize(frames, 1.0f);
    const float target = speaking_ ? depth_ : 1.0f;
    const float step = target < gain_ ? attackStep_ : releaseStep_;
    // Frames already worked out keep their gains, so lift and duck agree on them.
    for (; known_ < frames; ++known_) {
        gain_ += (target - gain_) * step;
        gains_[known_] = gain_;
    }
}

void Ducker::lift(float* samples, std::size_t frames, std::size_t at) {
    speaking_ = true;
    extend(at + frames);
    const auto ch = static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < frames; ++f) {
        const float up = 1.0f / gains_[at + f];
        for (std::size_t c = 0; c < ch; ++c) samples[f * ch + c] *= up;
    }
}

void Ducker::duck(float* samples, std::size_t frames) {
    extend(frames);
    const auto ch = static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < frames; ++f)
        for (std::size_t c = 0; c < ch; ++c) samples[f * ch + c] *= gains_[f];
    // Each buffer needs a new lift to stay ducked; otherwise the gain eases back to 1.
    speaking_ = false;
    known_ = 0;
}

Ducker makeVoiceDucker(int channels, int frequency) {
    const float rate = static_cast<float>(std::max(1, frequency));
    return Ducker(channels, std::pow(10.0f, -12.0f / 20.0f), rate * 0.005f, rate * 0.15f);
}

}  // namespace engine
