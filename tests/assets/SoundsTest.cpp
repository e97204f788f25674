// Every shipped sound, decoded by the game's own mixer (SDL_mixer), against the
// mix the asset build makes (tools/assets/loudness.txt lists each sound's kind
// and length): each kind's loudness (EBU R128, with libebur128), the true-peak
// ceiling, a start with no lead-in and no frames added by the codec; and the
// music, captured at the mixer's output, looping with no gap.

#include <SDL_mixer.h>
#include <ebur128.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "engine/audio/SdlMixerBackend.h"
#include "engine/support/MixerCapture.h"

namespace {

namespace fs = std::filesystem;

struct Listed {
    double lufs = 0, truePeak = 0;
    std::string kind;
    long frames = 0;
};

// Loudness window per kind (LUFS): speech stands 6-8 LU over the music.
struct Target {
    double low, high;
};
const std::map<std::string, Target> kTargets = {
    {"voice", {-17.0, -15.0}}, {"effect", {-20.0, -18.0}}, {"music", {-24.0, -22.0}}};
constexpr double kPeakCeiling = -1.0;  // dBTP

const std::string kAssets = WEDDING_SOURCE_ASSETS;

std::map<std::string, Listed> readListed() {
    std::map<std::string, Listed> listed;
    std::ifstream in(kAssets + "/../tools/assets/loudness.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        Listed l;
        row >> l.lufs >> l.truePeak >> l.kind >> l.frames >> std::ws;
        std::string path;
        std::getline(row, path);
        listed[path] = l;
    }
    return listed;
}

// The left channel of a sound as the mixer plays it (the sounds are mono, centred).
std::vector<float> decode(const std::string& path) {
    std::vector<float> mono;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return mono;
    const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
    for (std::size_t i = 0; i + 1 < chunk->alen / sizeof(float); i += 2) mono.push_back(samples[i]);
    Mix_FreeChunk(chunk);
    return mono;
}

// Integrated loudness and true peak, measured as the asset build measures:
// one channel, a sound shorter than a 400 ms gating block padded with silence to one.
std::pair<double, double> loudness(std::vector<float> mono, int rate) {
    mono.resize(std::max(mono.size(), static_cast<std::size_t>(rate * 2 / 5)), 0.0f);
    ebur128_state* st = ebur128_init(1, static_cast<unsigned long>(rate), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    ebur128_add_frames_float(st, mono.data(), mono.size());
    double lufs = 0, peak = 0;
    ebur128_loudness_global(st, &lufs);
    ebur128_true_peak(st, 0, &peak);
    ebur128_destroy(&st);
    return {lufs, 20 * std::log10(std::max(peak, 1e-9))};
}

class Sounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        listed_ = readListed();
        mixer_ = std::make_unique<engine::SdlMixerBackend>();
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate_, &format, &channels);
        for (const auto& entry : fs::recursive_directory_iterator(kAssets))
            if (entry.path().extension() == ".mp3")
                shipped_.push_back(fs::relative(entry.path(), kAssets).generic_string());
        std::sort(shipped_.begin(), shipped_.end());
    }
    static void TearDownTestSuite() { mixer_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(mixer_->isOpen());
        ASSERT_EQ(rate_, 44100);
        ASSERT_FALSE(shipped_.empty());
    }

    static inline std::map<std::string, Listed> listed_;
    static inline std::unique_ptr<engine::SdlMixerBackend> mixer_;
    static inline int rate_ = 0;
    static inline std::vector<std::string> shipped_;
};

TEST_F(Sounds, EveryShippedSoundMeetsItsKindsLoudnessAndThePeakCeiling) {
    for (const auto& name : shipped_) {
        SCOPED_TRACE(name);
        auto it = listed_.find(name);
        ASSERT_NE(it, listed_.end()) << "not in tools/assets/loudness.txt: made by hand, or the build was not run";
        auto target = kTargets.find(it->second.kind);
        ASSERT_NE(target, kTargets.end()) << it->second.kind;
        std::vector<float> mono = decode(kAssets + "/" + name);
        ASSERT_FALSE(mono.empty());
        auto [lufs, peak] = loudness(mono, rate_);
        EXPECT_GE(lufs, target->second.low);
        EXPECT_LE(lufs, target->second.high);
        EXPECT_LE(peak, kPeakCeiling);
        // The build measured the same file through another decoder.
        EXPECT_NEAR(lufs, it->second.lufs, 0.3);
    }
}

// The decoded sound is as long as the sound the build made, and sounds from its
// first milliseconds: the codec's delay and padding are cut, not played.
TEST_F(Sounds, EverySoundStartsAtOnceAndHasNoFramesAdded) {
    const float audible = std::pow(10.0f, -50.0f / 20.0f);
    for (const auto& name : shipped_) {
        SCOPED_TRACE(name);
        std::vector<float> mono = decode(kAssets + "/" + name);
        ASSERT_FALSE(mono.empty());
        EXPECT_EQ(static_cast<long>(mono.size()), listed_[name].frames);
        std::size_t first = 0;
        while (first < mono.size() && std::fabs(mono[first]) < audible) ++first;
        EXPECT_LE(first * 1000.0 / rate_, 10.0) << "ms before the sound is heard";
    }
}

// The music as the mixer sends it out, looping: each pass is exactly the
// track's length and the join repeats the start sample for sample.
TEST_F(Sounds, TheMusicLoopsWithNoGapAtTheMixersOutput) {
    const std::string bg = kAssets + "/sounds/bg.mp3";
    const long length = listed_["sounds/bg.mp3"].frames;
    ASSERT_GT(length, rate_);
    mixer_.reset();  // one device at a time
    testsupport::Capture out = testsupport::captureMixer(
        [&](engine::SdlMixerBackend& m) { ASSERT_TRUE(m.playMusic(bg, true)); },
        (length + 3.0 * rate_) / static_cast<double>(rate_));
    mixer_ = std::make_unique<engine::SdlMixerBackend>();
    ASSERT_GE(static_cast<long>(out.left.size()), length + 2 * rate_);
    std::size_t start = 0;
    while (start < out.left.size() && out.left[start] == 0.0f) ++start;
    ASSERT_LT(start, static_cast<std::size_t>(rate_)) << "the music did not start";
    ASSERT_LT(start + length + 2 * rate_, out.left.size());
    float worst = 0;
    for (long k = 0; k < 2 * rate_; ++k)
        worst = std::max(worst, std::fabs(out.left[start + length + k] - out.left[start + k]));
    EXPECT_LT(worst, 1e-4f) << "the second pass does not start where the first ended";
}

}  // namespace
