#pragma once
// Captures what SdlMixerBackend sends to the sound card: SDL's "disk" audio
// driver writes the device's output (float stereo, the mixer's format) as
// fast as the mixer can make it, into a pipe this process reads. Sounds are
// started from the audio thread between two buffers, never from a thread
// racing it, so what is captured does not depend on how busy the machine is.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class SdlMixerBackend;
}

namespace testsupport {

struct Capture {
    int frequency = 0;
    std::vector<float> left;  // the left channel (the game's sounds are mono, centred)
    std::vector<float> right;
};

// Opens a backend on the disk driver, lets `play` start sounds on it (a cue
// of playCues, so on the audio thread, between two buffers), and returns
// `seconds` of the output from the buffer they start in.
Capture captureMixer(const std::function<void(engine::SdlMixerBackend&)>& play, double seconds);

// A call on the mixer at a time, in seconds from when it opens.
struct Cue {
    double at;
    std::function<void(engine::SdlMixerBackend&)> call;
};

struct CuedRun {
    int frequency = 0;
    std::vector<std::uint64_t> startFrame;  // each cue's first output frame
    float deepestLimitingDb = 0;            // the most the output limiter took off
    std::uint64_t deepestAt = 0;            // and about when (a buffer's first frame)
    std::uint64_t frames = 0;               // heard
};

// Opens a backend on the disk driver and makes each cue's call (in the order
// given) at the start of the mixing buffer its time falls in, from the audio
// thread between two buffers, so the same cues give the same output sample
// for sample, however fast the machine. Hands the output to `hear` as it comes
// (interleaved float stereo frames, and the frame they start at), for
// `seconds`: a whole story's output is never held at once. The first cue must
// come after a few buffers (0.2 s is plenty).
CuedRun playCues(const std::vector<Cue>& cues, double seconds,
                 const std::function<void(const float* frames, std::size_t count, std::uint64_t at)>& hear);

// Writes a mono 16-bit 44.1 kHz WAV of a sine at `amplitude` (of full scale).
void writeTone(const std::string& path, double hz, double amplitude, double seconds);

}  // namespace testsupport
