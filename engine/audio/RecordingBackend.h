#pragma once
// An audio backend that plays nothing and remembers what would play, for
// tests and headless runs. Nothing ever finishes by itself: an effect or a
// non-looping track stays "playing" until it is stopped. A stopped effect is
// forgotten (only counted), so a long headless run holds what still plays
// and a stop costs no more at its end than at its start.

#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingBackend : public AudioBackend {
public:
    struct Music {
        std::string path;  // "" before any music
        bool loop = false;
        bool playing = false;
        float volume = 1.0f;
        int starts = 0;  // how many times a track was started
    };
    struct Effect {
        std::string path;
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1;
        bool paused = false;
    };

    // The background track as last set.
    const Music& music() const { return music_; }
    // Effect `id` while it plays (paused or not); null once stopped, or if it was never played.
    const Effect* effect(uint32_t id) const;
    // The effects playing now (paused ones too), by id.
    const std::map<uint32_t, Effect>& effects() const { return effects_; }
    // Effects playing and not paused.
    int playingEffectCount() const;
    // How many effects were started on this backend, stopped ones included.
    long long startedEffectCount() const { return started_; }
    // Makes the next plays fail (a file that cannot be decoded).
    void setFailPlays(bool fail) { failPlays_ = fail; }

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override { music_.volume = volume; }
    bool isMusicPlaying() const override { return music_.playing; }
    bool playEffect(uint32_t id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void pauseEffect(uint32_t id) override;
    void resumeEffect(uint32_t id) override;
    void stopEffect(uint32_t id) override;
    void stopAllEffects() override;

private:
    Effect* live(uint32_t id);
    Music music_;
    std::map<uint32_t, Effect> effects_;
    long long started_ = 0;
    bool failPlays_ = false;
};

}  // namespace engine
