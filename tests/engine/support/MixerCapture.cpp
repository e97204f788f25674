/*
 * Plays sounds through a real SdlMixerBackend into a raw file and splits that file into left and
 * right samples, and also writes the WAV tones such a test can play. The capture sets SDL's
 * environment variables before the backend opens the device, waits until the file is long enough,
 * destroys the backend, restores the driver variable and then reads the file. An unexpected device
 * gives an empty capture instead of an error.
 */
#include "engine/support/MixerCapture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/SdlMixerBackend.h"

namespace testsupport {

Capture captureMixer(const std::function<void(engine::SdlMixerBackend&)>& play, double seconds) {
    namespace fs = std::filesystem;
    // Together with the process id, the counter gives each capture a file of its own.
    static int serial = 0;
    const fs::path file =
        fs::temp_directory_path() / ("wedding-capture-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    // Copied into a string, because the pointer from getenv may not survive the setenv below.
    const std::string oldDriver = getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);  // no waiting between buffers: faster than real time
    // A backend that fell back to the dummy driver earlier left its override set.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    Capture capture;
    // Stays 0 if the device is not the expected one; the read below then yields no samples.
    std::uintmax_t bytes = 0;
    {
        engine::SdlMixerBackend mixer;
        Uint16 format = 0;
        int channels = 0;
        if (mixer.isOpen() && mixer.driverName() == "disk" && Mix_QuerySpec(&capture.frequency, &format, &channels) &&
            format == AUDIO_F32SYS && channels == 2) {
            // The cast cuts to whole frames before multiplying by two channels of four bytes: 0.5
            // s at 44100 Hz is 22050 frames, or 176400 bytes.
            bytes = static_cast<std::uintmax_t>(seconds * capture.frequency) * 2 * sizeof(float);
            play(mixer);
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            std::error_code ec;
            // An error from file_size gives the largest uintmax_t, which ends the wait as well.
            while (fs::file_size(file, ec) < bytes && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::unsetenv("SDL_DISKAUDIODELAY");
    if (oldDriver.empty()) ::unsetenv("SDL_AUDIODRIVER"); else ::setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);

    std::ifstream in(file, std::ios::binary);
    std::vector<float> both(static_cast<std::size_t>(bytes / sizeof(float)));
    in.read(reinterpret_cast<char*>(both.data()), static_cast<std::streamsize>(bytes));
    // After a timeout the file may be shorter than asked for, so only the samples really read are
    // kept.
    both.resize(static_cast<std::size_t>(in.gcount()) / sizeof(float));
    for (std::size_t i = 0; i + 1 < both.size(); i += 2) {
        capture.left.push_back(both[i]);
        capture.right.push_back(both[i + 1]);
    }
    fs::remove(file);
    return capture;
}

void writeTone(const std::string& path, double hz, double amplitude, double seconds) {
    const std::uint32_t rate = 44100, frames = static_cast<std::uint32_t>(seconds * rate);
    // WAV numbers are little-endian: the lowest byte goes first, so 44100 (0xAC44) in four bytes
    // is 44 AC 00 00.
    auto put = [](std::ofstream& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 header bytes plus two bytes per sample,
    // 88236 for one second.
    put(out, 36 + frames * 2, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        double v = amplitude * std::sin(2 * M_PI * hz * i / rate);
        // Amplitudes up to 1 stay within 16 bits. Going through int16_t keeps the two's complement
        // pattern, so -1 is written as FF FF.
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(v * 32767))), 2);
    }
}

}  // namespace testsupport
