// The browser build's own sound path, run in node by the web tests
// (web/tests/sounds.test.mjs): the game's SdlMixerBackend on SDL_mixer as
// built for the web (stb_vorbis decodes the web copies of the sounds), its
// output pulled through a stand-in for the browser's audio (probe-audio.js).
//
//   sound-probe.js decode FILE...        a line a file: "FRAMES FIRST_AUDIBLE_FRAME FILE"
//   sound-probe.js loop FILE SECONDS OUT the mixer's left channel, float32, while FILE plays as looping music
#include <SDL_mixer.h>
#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/audio/SdlMixerBackend.h"

namespace {

// Runs the page's audio callback until `frames` frames have come out and
// writes the left channel to `out` (probe-audio.js keeps what came).
EM_JS(int, pull_output, (int frames, const char* out), { return Module.pullAudio(frames, UTF8ToString(out)); });

int decode(int count, char** files) {
    engine::SdlMixerBackend mixer;
    if (!mixer.isOpen()) return 1;
    const float audible = std::pow(10.0f, -50.0f / 20.0f);
    for (int i = 0; i < count; ++i) {
        Mix_Chunk* chunk = Mix_LoadWAV(files[i]);
        if (!chunk) {
            std::printf("-1 -1 %s\n", files[i]);
            continue;
        }
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        const long frames = static_cast<long>(chunk->alen / sizeof(float) / 2);
        long first = 0;
        while (first < frames && std::fabs(samples[2 * first]) < audible) ++first;
        std::printf("%ld %ld %s\n", frames, first, files[i]);
        Mix_FreeChunk(chunk);
    }
    return 0;
}

int loop(const char* file, double seconds, const char* out) {
    engine::SdlMixerBackend mixer;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!mixer.isOpen() || !Mix_QuerySpec(&rate, &format, &channels) || !mixer.playMusic(file, true)) return 1;
    return pull_output(static_cast<int>(seconds * rate), out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "decode" && argc > 2) return decode(argc - 2, argv + 2);
    if (what == "loop" && argc == 5) return loop(argv[2], std::atof(argv[3]), argv[4]);
    std::fprintf(stderr, "usage: sound-probe.js decode FILE... | loop FILE SECONDS OUT\n");
    return 2;
}
