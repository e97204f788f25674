#pragma once
// Captures what SdlMixerBackend sends to the sound card: SDL's "disk" audio
// driver writes the device's output (float stereo, the mixer's format) to a
// file, as fast as the mixer can make it. The capture starts when the backend
// opens the device, so it begins with the silence before the first sound.

#include <cstddef>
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

// Opens a backend on the disk driver, lets `play` start sounds on it, and
// returns the first `seconds` of the output.
Capture captureMixer(const std::function<void(engine::SdlMixerBackend&)>& play, double seconds);

// Writes a mono 16-bit 44.1 kHz WAV of a sine at `amplitude` (of full scale).
void writeTone(const std::string& path, double hz, double amplitude, double seconds);

}  // namespace testsupport
