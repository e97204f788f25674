#pragma once
// The game's audio: one background track and any number of effects, on a
// swappable backend (SDL_mixer in the program, a recording one in tests and
// headless runs). Names resolve through FileUtils; a missing file is reported
// as a missing "sound" and nothing plays. Calls are traced with the name as
// the game passed it. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioEngine {
public:
    static AudioEngine& instance();
    ~AudioEngine();

    // Plays `file` as background music from its start (looping when `loop`).
    void playBackgroundMusic(const std::string& file, bool loop);
    // Stops the background music.
    void stopBackgroundMusic();
    // Background music volume, clamped to 0..1 (kept across backends).
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }
    // True while background music plays, even silently at volume 0.
    bool isBackgroundMusicPlaying() const;

    // Plays an effect; returns its id, or 0 when nothing plays (missing or undecodable file).
    uint32_t playEffect(const std::string& file, bool loop, float pitch, float pan, float gain);
    // Pause, resume or stop one effect by id; unknown, finished or 0 ids do nothing.
    void pauseEffect(uint32_t id);
    void resumeEffect(uint32_t id);
    void stopEffect(uint32_t id);
    // Stops every effect.
    void stopAllEffects();

    // Replaces the backend (null: silent and inert). Starts with a RecordingBackend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The current backend (tests look into the recording one); may be null.
    AudioBackend* backend() const { return backend_.get(); }

private:
    AudioEngine();
    std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1.0f;
    uint32_t lastId_ = 0;
};

}  // namespace engine
