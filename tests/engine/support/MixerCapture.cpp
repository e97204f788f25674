#include "engine/support/MixerCapture.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/SdlMixerBackend.h"

namespace testsupport {

Capture captureMixer(const std::function<void(engine::SdlMixerBackend&)>& play, double seconds) {
    // A few buffers after the device opens (playCues asks for that), on the audio thread.
    constexpr double kPlayAt = 0.2;
    constexpr double kBufferSlack = 0.1;  // the cue lands at the start of its buffer or the one before
    Capture capture;
    std::vector<float> both;
    const CuedRun run = playCues({{kPlayAt, play}}, kPlayAt + seconds + kBufferSlack,
                                 [&](const float* frames, std::size_t count, std::uint64_t at) {
                                     both.resize(2 * at, 0.0f);  // what came before is silence
                                     both.insert(both.end(), frames, frames + 2 * count);
                                 });
    if (run.startFrame.empty()) return capture;  // no disk driver
    capture.frequency = run.frequency;
    const std::size_t heard = both.size() / 2;
    const std::size_t from = std::min<std::size_t>(run.startFrame.front(), heard);
    const std::size_t to = std::min(heard, from + static_cast<std::size_t>(seconds * run.frequency));
    for (std::size_t i = from; i < to; ++i) {
        capture.left.push_back(both[2 * i]);
        capture.right.push_back(both[2 * i + 1]);
    }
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

    // The read end is opened first (the driver's open then finds a reader) and
    // holds a single page, and nothing is read until the cues are in place: the
    // driver can mix a buffer or two before that, never up to the first cue,
    // however late this thread gets to set them.
    const int in = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    if (in < 0) {
        fs::remove(pipe);
        return run;
    }
    ::fcntl(in, F_SETPIPE_SZ, 4096);
    ::fcntl(in, F_SETFL, ::fcntl(in, F_GETFL) & ~O_NONBLOCK);
    std::atomic<bool> cuesSet{false};
    std::atomic<std::uint64_t> heard{0};  // the mixer's frames heard so far
    std::atomic<std::uint64_t> wanted{~std::uint64_t{0}};
    // Where the output starts in the mixer's own count of frames. The device
    // can write a silent buffer the mixer never sees (SDL opens it paused and
    // writes silence until the mixer unpauses it; the mixer's count starts
    // with its post-mix), or not, as the threads' timing falls, so the first
    // cued buffer carries a mark (one sample, in the silence before any cue),
    // found in the output, told from where it was put and then taken out again.
    constexpr float kMark = 0.25f;
    constexpr std::uint64_t kUnmarked = ~std::uint64_t{0};
    std::atomic<std::uint64_t> markAt{kUnmarked};
    std::atomic<std::uint64_t> delay{0};  // the mixer's own, from mix to output
    std::thread listener([&] {
        while (!cuesSet.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::vector<float> chunk(2 * 4096);
        std::size_t pending = 0;  // bytes of a frame not yet whole
        std::uint64_t written = 0;  // frames the device wrote
        std::uint64_t before = kUnmarked;  // of those, written before the mixer's frame 0
        auto* bytes = reinterpret_cast<char*>(chunk.data());
        // To the end, when the driver closes (it must never write into a closed pipe), hearing only what was asked.
        for (ssize_t got; (got = ::read(in, bytes + pending, chunk.size() * sizeof(float) - pending)) != 0;) {
            if (got < 0) {
                if (errno == EINTR) continue;
                break;
            }
            pending += static_cast<std::size_t>(got);
            const std::size_t count = pending / (2 * sizeof(float));
            std::size_t from = 0;  // the first frame of this chunk the mixer counted
            if (before == kUnmarked) {
                from = count;
                for (std::size_t f = 0; f < count && before == kUnmarked; ++f)
                    if (chunk[2 * f] != 0.0f && markAt.load() != kUnmarked) {
                        chunk[2 * f] = 0.0f;
                        before = written + f - markAt.load() - delay.load();
                        from = static_cast<std::size_t>(std::max(written, before) - written);
                    }
            }
            written += count;
            if (before != kUnmarked && from < count) {
                const std::uint64_t at = written - count + from - before;
                if (at < wanted.load())
                    hear(chunk.data() + 2 * from,
                         static_cast<std::size_t>(std::min<std::uint64_t>(count - from, wanted.load() - at)), at);
                heard = written - before;
            }
            pending -= count * 2 * sizeof(float);
            std::memmove(bytes, bytes + count * 2 * sizeof(float), pending);
        }
    });
    {
        engine::SdlMixerBackend mixer;
        Uint16 format = 0;
        int channels = 0;
        if (mixer.isOpen() && mixer.driverName() == "disk" && Mix_QuerySpec(&run.frequency, &format, &channels) &&
            format == AUDIO_F32SYS && channels == 2) {
            wanted = static_cast<std::uint64_t>(seconds * run.frequency);
            delay = mixer.outputDelayFrames();
            run.startFrame.assign(cues.size(), 0);
            struct Playing {
                engine::SdlMixerBackend* mixer;
                const std::vector<Cue>* cues;
                CuedRun* run;
                std::atomic<std::uint64_t>* markAt;
                std::size_t next = 0;
            } playing{&mixer, &cues, &run, &markAt};
            // After the channels of a buffer are mixed: what is due before the end of the next one starts with it.
            Mix_RegisterEffect(
                MIX_CHANNEL_POST,
                [](int, void* stream, int len, void* data) {
                    auto& p = *static_cast<Playing*>(data);
                    const std::uint64_t buffer = static_cast<std::uint64_t>(len) / (2 * sizeof(float));
                    const std::uint64_t nextStart = p.mixer->framesMixed() + buffer;
                    if (p.markAt->load() == kUnmarked) {
                        static_cast<float*>(stream)[0] = kMark;
                        p.markAt->store(p.mixer->framesMixed());
                    }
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
            cuesSet = true;
            while (heard.load() < wanted.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
            run.frames = wanted.load();
        } else {
            // No disk driver: nothing writes, and the listener reads the end at once.
            wanted = 0;
            cuesSet = true;
        }
    }
    listener.join();
    ::close(in);
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::unsetenv("SDL_DISKAUDIODELAY");
    if (oldDriver.empty()) ::unsetenv("SDL_AUDIODRIVER"); else ::setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
    fs::remove(pipe);
    return run;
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
