#include "engine/support/MixerCapture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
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
    static int serial = 0;
    const fs::path file =
        fs::temp_directory_path() / ("wedding-capture-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    const std::string oldDriver = getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);  // no waiting between buffers: faster than real time
    // A backend that fell back to the dummy driver earlier left its override set.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    Capture capture;
    std::uintmax_t bytes = 0;
    {
        engine::SdlMixerBackend mixer;
        Uint16 format = 0;
        int channels = 0;
        if (mixer.isOpen() && mixer.driverName() == "disk" && Mix_QuerySpec(&capture.frequency, &format, &channels) &&
            format == AUDIO_F32SYS && channels == 2) {
            bytes = static_cast<std::uintmax_t>(seconds * capture.frequency) * 2 * sizeof(float);
            play(mixer);
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            std::error_code ec;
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
    both.resize(static_cast<std::size_t>(in.gcount()) / sizeof(float));
    for (std::size_t i = 0; i + 1 < both.size(); i += 2) {
        capture.left.push_back(both[i]);
        capture.right.push_back(both[i + 1]);
    }
    fs::remove(file);
    return capture;
}

CuedRun playCues(const std::vector<Cue>& cues, double seconds,
                 const std::function<void(const float*, std::size_t, std::uint64_t)>& hear) {
    namespace fs = std::filesystem;
    static int serial = 0;
    // The driver writes into a pipe that this process reads as it goes.
    const fs::path pipe =
        fs::temp_directory_path() / ("wedding-cues-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    CuedRun run;
    if (::mkfifo(pipe.c_str(), 0600) != 0) return run;
    const std::string oldDriver = getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", pipe.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);

    std::atomic<std::uint64_t> heard{0};
    std::atomic<std::uint64_t> wanted{~std::uint64_t{0}};
    std::thread listener([&] {
        std::ifstream in(pipe, std::ios::binary);  // waits for the driver to open it
        std::vector<float> chunk(2 * 4096);
        while (in) {
            in.read(reinterpret_cast<char*>(chunk.data()), static_cast<std::streamsize>(chunk.size() * sizeof(float)));
            const auto count = static_cast<std::size_t>(in.gcount()) / (2 * sizeof(float));
            const std::uint64_t at = heard.load();
            // Read on to the end (the driver must never write into a closed pipe), but hear only what was asked.
            if (count && at < wanted.load())
                hear(chunk.data(), static_cast<std::size_t>(std::min<std::uint64_t>(count, wanted.load() - at)), at);
            heard += count;
        }
    });
    {
        engine::SdlMixerBackend mixer;
        Uint16 format = 0;
        int channels = 0;
        if (mixer.isOpen() && mixer.driverName() == "disk" && Mix_QuerySpec(&run.frequency, &format, &channels) &&
            format == AUDIO_F32SYS && channels == 2) {
            wanted = static_cast<std::uint64_t>(seconds * run.frequency);
            run.startFrame.assign(cues.size(), 0);
            struct Playing {
                engine::SdlMixerBackend* mixer;
                const std::vector<Cue>* cues;
                CuedRun* run;
                std::size_t next = 0;
            } playing{&mixer, &cues, &run};
            // After the channels of a buffer are mixed: what is due before the end of the next one starts with it.
            Mix_RegisterEffect(
                MIX_CHANNEL_POST,
                [](int, void*, int len, void* data) {
                    auto& p = *static_cast<Playing*>(data);
                    const std::uint64_t buffer = static_cast<std::uint64_t>(len) / (2 * sizeof(float));
                    const std::uint64_t nextStart = p.mixer->framesMixed() + buffer;
                    for (; p.next < p.cues->size() &&
                           (*p.cues)[p.next].at * p.run->frequency < static_cast<double>(nextStart + buffer);
                         ++p.next) {
                        (*p.cues)[p.next].call(*p.mixer);
                        p.run->startFrame[p.next] = nextStart;
                    }
                    // (The limiter of a buffer runs after this: a change shows in the next.)
                    if (p.mixer->deepestLimitingDb() > p.run->deepestLimitingDb) {
                        p.run->deepestLimitingDb = p.mixer->deepestLimitingDb();
                        p.run->deepestAt = p.mixer->framesMixed() - buffer;
                    }
                },
                nullptr, &playing);
            while (heard.load() < wanted.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
            run.frames = wanted.load();
        } else {
            // No disk driver: the listener still waits for a writer; one that writes nothing lets it go.
            wanted = 0;
            const int unblock = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (unblock >= 0) ::close(unblock);
        }
    }
    listener.join();
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::unsetenv("SDL_DISKAUDIODELAY");
    if (oldDriver.empty()) ::unsetenv("SDL_AUDIODRIVER"); else ::setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
    fs::remove(pipe);
    return run;
}

void writeTone(const std::string& path, double hz, double amplitude, double seconds) {
    const std::uint32_t rate = 44100, frames = static_cast<std::uint32_t>(seconds * rate);
    auto put = [](std::ofstream& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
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
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(v * 32767))), 2);
    }
}

}  // namespace testsupport
