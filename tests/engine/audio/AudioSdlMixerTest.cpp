#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/SdlMixerBackend.h"
#include "engine/base/Trace.h"
#include "engine/support/MixerCapture.h"

// Plays the committed MP3 fixture on SDL_mixer without a sound card: the
// device open falls back to SDL's dummy driver when the asked-for driver fails.
TEST(AudioSdlMixer, FallsBackToTheDummyDriverAndPlaysMp3) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::trace::enableMemory(true);
    engine::trace::clearMemory();
    const std::string tone = std::string(TEST_FIXTURES) + "/sounds/tone.mp3";
    {
        engine::SdlMixerBackend mixer;
        ASSERT_TRUE(mixer.isOpen());
        EXPECT_EQ(mixer.driverName(), "dummy");
        int fallbackLines = 0;
        for (const auto& e : engine::trace::memory())
            if (e.ev == "log" && e.get("text").find("dummy driver") != std::string::npos) ++fallbackLines;
        EXPECT_EQ(fallbackLines, 1);

        ASSERT_TRUE(mixer.playMusic(tone, true));
        EXPECT_TRUE(mixer.isMusicPlaying());
        mixer.setMusicVolume(0.0f);
        EXPECT_TRUE(mixer.isMusicPlaying());
        mixer.stopMusic();
        EXPECT_FALSE(mixer.isMusicPlaying());

        // More looping effects than the default channels: the mixer grows.
        const int count = 20;
        for (uint32_t id = 1; id <= count; ++id) ASSERT_TRUE(mixer.playEffect(id, tone, true, 1, 0.5f, 0.8f));
        EXPECT_GE(mixer.channelCount(), count);
        EXPECT_EQ(Mix_Playing(-1), count);

        // A paused effect still holds its channel; a stopped one gives it up,
        // and its stale id cannot reach the effect that took the channel.
        mixer.pauseEffect(3);
        mixer.stopEffect(5);
        EXPECT_EQ(Mix_Playing(-1), count - 1);
        ASSERT_TRUE(mixer.playEffect(100, tone, true, 1, 0, 1));
        EXPECT_EQ(Mix_Playing(-1), count);
        mixer.stopEffect(5);
        EXPECT_EQ(Mix_Playing(-1), count);
        mixer.resumeEffect(3);
        mixer.stopAllEffects();
        EXPECT_EQ(Mix_Playing(-1), 0);

        EXPECT_FALSE(mixer.playEffect(200, std::string(TEST_FIXTURES) + "/sounds/absent.mp3", false, 1, 0, 1));
    }
    engine::trace::enableMemory(false);
    ::unsetenv("SDL_AUDIODRIVER");
}

// Past the budget the effects played longest ago go, but never one that still sounds.
TEST(AudioSdlMixer, DecodedEffectsPastTheBudgetGoLeastRecentFirstButNotWhileSounding) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("wedding-mixer-cache-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::string> sounds;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3"}) {
        fs::copy_file(std::string(TEST_FIXTURES) + "/sounds/tone.mp3", dir / name, fs::copy_options::overwrite_existing);
        sounds.push_back((dir / name).string());
    }
    {
        engine::SdlMixerBackend mixer;
        ASSERT_TRUE(mixer.isOpen());
        ASSERT_TRUE(mixer.playEffect(1, sounds[0], true, 1, 0, 1));  // a loops on
        const std::size_t one = mixer.cachedEffectBytes();
        ASSERT_GT(one, 0u);
        mixer.setEffectCacheBytes(2 * one);
        for (uint32_t id : {2u, 3u}) {  // b, then c: both stop at once
            ASSERT_TRUE(mixer.playEffect(id, sounds[id - 1], false, 1, 0, 1));
            mixer.stopEffect(id);
        }
        // Three decoded, one over: b goes (played before c), a sounds on.
        EXPECT_EQ(mixer.cachedEffects(), 2u);
        EXPECT_EQ(mixer.cachedEffectBytes(), 2 * one);
        EXPECT_EQ(Mix_Playing(-1), 1);
        // d: c goes now; a stays, the budget being a target rather than a wall.
        mixer.setEffectCacheBytes(0);
        ASSERT_TRUE(mixer.playEffect(4, sounds[3], false, 1, 0, 1));
        EXPECT_EQ(mixer.cachedEffects(), 2u) << "a (sounding) and d (just decoded)";
        EXPECT_EQ(Mix_Playing(-1), 2);
        // A sound let go decodes again when it plays again.
        mixer.stopAllEffects();
        EXPECT_TRUE(mixer.playEffect(5, sounds[1], false, 1, 0, 1));
    }
    fs::remove_all(dir);
    ::unsetenv("SDL_AUDIODRIVER");
}

// A voice, an effect and the music at full loudness together add up to
// nearly three times full scale; what reaches the sound card stays under
// -1 dBFS, and a quiet sound alone passes at its own level (under the mix's headroom).
TEST(AudioSdlMixer, SoundsPlayingTogetherNeverClip) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("wedding-mixer-loud-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string voice = (dir / "voice.wav").string(), effect = (dir / "effect.wav").string(),
                      music = (dir / "music.wav").string(), quiet = (dir / "quiet.wav").string();
    testsupport::writeTone(voice, 300, 0.95, 1.0);
    testsupport::writeTone(effect, 450, 0.95, 1.0);
    testsupport::writeTone(music, 600, 0.95, 2.0);
    testsupport::writeTone(quiet, 440, 0.5, 1.0);
    auto peakOf = [](const testsupport::Capture& c) {
        float peak = 0;
        for (const auto* ch : {&c.left, &c.right})
            for (float v : *ch) peak = std::max(peak, std::fabs(v));
        return peak;
    };
    testsupport::Capture together = testsupport::captureMixer(
        [&](engine::SdlMixerBackend& mixer) {
            ASSERT_TRUE(mixer.playMusic(music, true));
            ASSERT_TRUE(mixer.playEffect(1, voice, false, 1, 0, 1));
            ASSERT_TRUE(mixer.playEffect(2, effect, false, 1, 0, 1));
        },
        0.8);
    ASSERT_GT(together.left.size(), 30000u);
    EXPECT_LE(peakOf(together), 0.8913f);
    EXPECT_GT(peakOf(together), 0.85f) << "limited, not silenced";

    testsupport::Capture alone = testsupport::captureMixer(
        [&](engine::SdlMixerBackend& mixer) { ASSERT_TRUE(mixer.playEffect(1, quiet, false, 1, 0, 1)); }, 0.8);
    EXPECT_NEAR(peakOf(alone), 0.5f * engine::SdlMixerBackend::kHeadroom, 0.01f);
    fs::remove_all(dir);
}

// At the sound card: the music gives way by the ducker's depth while a voice
// line sounds and comes back after it; the voice alone plays at its own level.
TEST(AudioSdlMixer, TheMusicGivesWayUnderAVoiceLineAndTheVoiceKeepsItsLevel) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("wedding-mixer-duck-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string music = (dir / "music.wav").string(), hush = (dir / "hush.wav").string(),
                      voice = (dir / "voice.wav").string();
    testsupport::writeTone(music, 600, 0.3, 3.0);
    testsupport::writeTone(hush, 300, 0.0, 0.5);  // a voice line with nothing in it shows the music alone
    testsupport::writeTone(voice, 300, 0.3, 0.5);
    // The loudest sample of the left channel over [from, to) seconds after the first sound.
    auto peak = [](const testsupport::Capture& c, double from, double to) {
        std::size_t start = 0;
        while (start < c.left.size() && c.left[start] == 0.0f) ++start;
        float most = 0;
        for (auto i = start + static_cast<std::size_t>(from * c.frequency);
             i < std::min(c.left.size(), start + static_cast<std::size_t>(to * c.frequency)); ++i)
            most = std::max(most, std::fabs(c.left[i]));
        return most;
    };
    testsupport::Capture under = testsupport::captureMixer(
        [&](engine::SdlMixerBackend& mixer) {
            ASSERT_TRUE(mixer.playMusic(music, false));
            ASSERT_TRUE(mixer.playEffect(1, hush, false, 1, 0, 1));
            mixer.duckUnder(1);
        },
        3.0);
    const float ducked = peak(under, 0.2, 0.45), after = peak(under, 1.8, 2.4);
    EXPECT_NEAR(after, 0.3f * engine::SdlMixerBackend::kHeadroom, 0.01f);
    EXPECT_NEAR(20 * std::log10(ducked / after), -12.0, 0.5) << "dB under the voice line";

    testsupport::Capture alone = testsupport::captureMixer(
        [&](engine::SdlMixerBackend& mixer) {
            ASSERT_TRUE(mixer.playEffect(1, voice, false, 1, 0, 1));
            mixer.duckUnder(1);
        },
        1.0);
    EXPECT_NEAR(peak(alone, 0.0, 0.5), 0.3f * engine::SdlMixerBackend::kHeadroom, 0.005f);
    fs::remove_all(dir);
}
