// The whole story as a child hears it: every sound call of the autoplay's
// trace played at its time on the game's own mixer (SDL's disk driver, the
// buffers as the sound card would get them), three times: everything; the
// same with the voice lines silent (they still duck the rest); and the voice
// lines alone. Each voice line's first word stands well above the rest of the
// mix, and the output limiter never has to act more than a touch.

#include <ebur128.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/VoiceLines.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/support/MixerCapture.h"
#include "support/WholeStory.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kLeadIn = 0.5;     // s before the story's first call: the cues need a few buffers
constexpr double kWindow = 0.3;     // s: where a line starts
constexpr double kAbove = 8.0;      // LU the line's start stands over the rest
constexpr double kMostLimiting = 1.0;  // dB
constexpr std::uint64_t kBuffer = 1024;  // frames: the mixer's buffer, so every call lands on one's start

enum class Heard { Everything, AllButVoices, VoicesOnly };

std::string pathOf(const std::string& name) {
    for (const char* folder : {"/", "/sounds/"})
        if (fs::exists(std::string(WEDDING_SOURCE_ASSETS) + folder + name)) return std::string(WEDDING_SOURCE_ASSETS) + folder + name;
    return {};
}

struct Line {
    std::string file;
    double at, until;  // when it starts, and when the story stops it (or the next voice line takes over)
};

// The trace's sound calls as cues for one way of hearing; the voice lines' starts into `lines`.
std::vector<testsupport::Cue> cuesOf(const std::vector<json>& trace, Heard heard, std::vector<Line>* lines) {
    std::vector<testsupport::Cue> cues;
    std::map<long long, std::vector<uint32_t>> byScreen;
    std::map<uint32_t, std::size_t> lineOf;  // a sounding voice line's id -> its entry in `lines`
    auto stopped = [&](uint32_t id, double at) {
        if (auto it = lineOf.find(id); it != lineOf.end()) {
            (*lines)[it->second].until = std::min((*lines)[it->second].until, at);
            lineOf.erase(it);
        }
    };
    const float music = heard == Heard::VoicesOnly ? 0.0f : 1.0f;
    for (const json& e : trace) {
        const std::string ev = e.value("ev", "");
        const double at = e.value("t", 0.0) + kLeadIn;
        if (ev == "music") {
            const std::string path = pathOf(e["file"]);
            const bool loop = e.value("loop", false);
            cues.push_back({at, [path, loop](engine::SdlMixerBackend& m) { m.playMusic(path, loop); }});
        } else if (ev == "music-stop") {
            cues.push_back({at, [](engine::SdlMixerBackend& m) { m.stopMusic(); }});
        } else if (ev == "music-volume") {
            const float v = e.value("v", 1.0f) * music;
            cues.push_back({at, [v](engine::SdlMixerBackend& m) { m.setMusicVolume(v); }});
        } else if (ev == "effect" && e.value("id", 0u) != 0) {
            const auto id = e.value("id", 0u);
            const std::string file = e["file"], path = pathOf(file);
            const bool loop = e.value("loop", false), voice = voice::isVoiceLine(file.c_str());
            const float gain = (voice ? heard != Heard::AllButVoices : heard != Heard::VoicesOnly) ? 1.0f : 0.0f;
            if (e.contains("screen")) byScreen[e["screen"].get<long long>()].push_back(id);
            if (voice) {
                while (!lineOf.empty()) stopped(lineOf.begin()->first, at);  // one voice line at a time
                lineOf[id] = lines->size();
                lines->push_back({file, at, HUGE_VAL});
            }
            cues.push_back({at, [=](engine::SdlMixerBackend& m) {
                                if (m.playEffect(id, path, loop, 1, 0, gain) && voice) m.duckUnder(id);
                            }});
        } else if (ev == "effect-stop") {
            const auto id = e.value("id", 0u);
            stopped(id, at);
            cues.push_back({at, [id](engine::SdlMixerBackend& m) { m.stopEffect(id); }});
        } else if (ev == "effects-stop-all") {
            while (!lineOf.empty()) stopped(lineOf.begin()->first, at);
            cues.push_back({at, [](engine::SdlMixerBackend& m) { m.stopAllEffects(); }});
        } else if (ev == "effects-stop") {
            const std::vector<uint32_t> ids = byScreen[e.value("screen", 0LL)];
            for (uint32_t id : ids) stopped(id, at);
            cues.push_back({at, [ids](engine::SdlMixerBackend& m) {
                                for (uint32_t id : ids) m.stopEffect(id);
                            }});
        }
    }
    return cues;
}

struct Pass {
    testsupport::CuedRun run;
    std::vector<std::vector<float>> windows;  // the left channel at each line's start
};

Pass play(const std::vector<json>& trace, Heard heard) {
    std::vector<Line> lines;
    std::vector<testsupport::Cue> cues = cuesOf(trace, heard, &lines);
    Pass pass;
    const std::uint64_t length = static_cast<std::uint64_t>(kWindow * 44100);
    std::vector<std::uint64_t> starts;
    for (const Line& l : lines) starts.push_back(static_cast<std::uint64_t>(l.at * 44100) / kBuffer * kBuffer);
    pass.windows.assign(lines.size(), {});
    const double seconds = trace.back().value("t", 0.0) + kLeadIn + 1.0;
    pass.run = testsupport::playCues(cues, seconds, [&](const float* frames, std::size_t count, std::uint64_t at) {
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const std::uint64_t from = std::max(at, starts[k]), to = std::min(at + count, starts[k] + length);
            for (std::uint64_t f = from; f < to; ++f) pass.windows[k].push_back(frames[2 * (f - at)]);
        }
    });
    return pass;
}

// K-weighted loudness of mono samples (LUFS; -inf when silent).
double loudness(const std::vector<float>& mono) {
    ebur128_state* st = ebur128_init(1, 44100, EBUR128_MODE_M);
    ebur128_add_frames_float(st, mono.data(), mono.size());
    double lufs = -HUGE_VAL;
    ebur128_loudness_window(st, static_cast<unsigned long>(kWindow * 1000), &lufs);
    ebur128_destroy(&st);
    return lufs;
}

TEST(StoryMix, EveryVoiceLineStartsWellAboveTheRestAndTheLimiterHardlyActs) {
    const story::WholeStory& played = story::wholeStory();
    ASSERT_EQ(played.run.status, 0) << program::tail(played.run.err);
    const std::vector<json>& trace = played.run.trace;
    std::vector<Line> lines;
    cuesOf(trace, Heard::Everything, &lines);
    ASSERT_GT(lines.size(), 50u);

    const Pass all = play(trace, Heard::Everything);
    ASSERT_EQ(all.run.frequency, 44100);
    EXPECT_LE(all.run.deepestLimitingDb, kMostLimiting)
        << "dB the limiter took off, at " << all.run.deepestAt / 44100.0 - kLeadIn << " s";
    Pass rest = play(trace, Heard::AllButVoices), voices = play(trace, Heard::VoicesOnly);
    double least = HUGE_VAL;
    std::string where;
    std::size_t cut = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        ASSERT_EQ(voices.windows[k].size(), static_cast<std::size_t>(kWindow * 44100)) << lines[k].file;
        if (lines[k].until - lines[k].at < kWindow) {
            ++cut;  // the story stops it at once (the autoplay taps on, or skips)
            continue;
        }
        const double above = loudness(voices.windows[k]) - loudness(rest.windows[k]);
        EXPECT_GE(above, kAbove) << lines[k].file << " at " << lines[k].at - kLeadIn << " s";
        if (above < least) {
            least = above;
            where = lines[k].file;
        }
    }
    std::printf("story mix: %zu voice lines (%zu cut within %.0f ms), the least %.1f LU above the rest (%s); "
                "the limiter took %.2f dB at most\n",
                lines.size(), cut, kWindow * 1000, least, where.c_str(), all.run.deepestLimitingDb);
}

}  // namespace
