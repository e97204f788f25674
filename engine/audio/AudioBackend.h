#pragma once
// What the audio engine asks of a sound device. Files arrive as full paths
// that exist; effect ids come from the audio engine (never 0).

#include <cstdint>
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Plays the music file from its start, forever when `loop`; replaces any music. False if it cannot be played.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    // Stops the music (its data may stay loaded).
    virtual void stopMusic() = 0;
    // Music volume, 0..1; at 0 the music keeps running silently.
    virtual void setMusicVolume(float volume) = 0;
    // True while music plays (also at volume 0).
    virtual bool isMusicPlaying() const = 0;

    // Starts effect `id`; pan -1 (left) .. 1 (right), gain 0..1. False if it cannot be played.
    virtual bool playEffect(uint32_t id, const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    // Pause, resume or stop one effect; an id that is not playing is ignored.
    virtual void pauseEffect(uint32_t id) = 0;
    virtual void resumeEffect(uint32_t id) = 0;
    virtual void stopEffect(uint32_t id) = 0;
    // Stops every effect.
    virtual void stopAllEffects() = 0;
    // Effect `id` is a voice: while it sounds, a mixing backend turns the rest of the mix down under it.
    virtual void duckUnder(uint32_t /*id*/) {}
};

}  // namespace engine
