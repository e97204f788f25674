#pragma once
// Lets a voice line through the mix: while one sounds, the music and every
// other effect play `depth` quieter, easing down quickly and back up slowly,
// so a praise word is not lost under the chime that starts with it. The mix
// is lowered as a whole after mixing, and the voice is raised by the same
// gain before it joins, so the voice alone keeps its level. Works on one
// audio buffer at a time: the voice's pieces first (lift), then the whole
// mix (duck), both in interleaved float frames. Audio thread only.

#include <cstddef>
#include <vector>

namespace engine {

class Ducker {
public:
    // `depth` the linear gain under a voice (< 1); `attack` and `release` the
    // time constants of the easing, in frames.
    Ducker(int channels, float depth, float attackFrames, float releaseFrames);

    // A voice's samples for frames [at, at + frames) of the buffer being mixed: it sounds in this buffer.
    void lift(float* samples, std::size_t frames, std::size_t at);
    // The buffer's whole mix, `frames` long: lowered by the gain; the next call starts a new buffer.
    void duck(float* samples, std::size_t frames);
    // The gain on the mix at the end of the last buffer (1: nothing ducked).
    float gain() const { return gain_; }
    int channels() const { return channels_; }

private:
    // Works out the gains of the buffer's frames up to `frames`.
    void extend(std::size_t frames);

    int channels_;
    float depth_;
    float attackStep_, releaseStep_;
    bool speaking_ = false;
    std::vector<float> gains_;
    std::size_t known_ = 0;
    float gain_ = 1.0f;
};

// The game's: 12 dB under a voice, down in about 5 ms and back over about half a second. (At 8
// dB the chime that starts with a cheer still stood within 5.5 LU of it; the autoplay's story
// needs 11 for every line's first 300 ms to stand 8 LU over the rest.)
Ducker makeVoiceDucker(int channels, int frequency);

}  // namespace engine
