#pragma once
// The game's audio: one background track and any number of effects, on a
// swappable backend (SDL_mixer in the program, a recording one in tests and
// headless runs). Names resolve through FileUtils; a missing file is reported
// as a missing "sound" and nothing plays, but music whose file is still on
// its way (the browser fetches it behind the first frame, files/Packages.h)
// starts when it comes, unless stopped or replaced before. Calls are traced
// with the name as the game passed it. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

    // Plays an effect for `owner` (0: nobody; see below); returns its id, or 0
    // when nothing plays (missing or undecodable file).
    uint32_t playEffect(const std::string& file, bool loop, float pitch, float pan, float gain, uint64_t owner = 0);
    // Pause, resume or stop one effect by id; unknown, finished or 0 ids do nothing.
    void pauseEffect(uint32_t id);
    void resumeEffect(uint32_t id);
    void stopEffect(uint32_t id);
    // Stops every effect.
    void stopAllEffects();
    // Effect `id` is a voice line: the music and the other effects give way while it sounds (not traced).
    void duckUnder(uint32_t id);

    // ---- effects by owner ----
    // An owner is a number the caller picks (the game: a screen's), traced as
    // the effect's "screen"; its effects can then be stopped together.
    // Stops the owner's looping effects.
    void stopLoopsOf(uint64_t owner);
    // Stops every effect the owner started and nothing stopped yet (traced once, as "effects-stop").
    void stopEffectsOf(uint64_t owner);
    // Whether `id` is an owned effect that no stop has reached (it may still sound).
    bool hasOwnedEffect(uint32_t id) const;

    // All sound off. While muted nothing is heard: effects are not started
    // (their id is 0, as for a missing file; the trace still names them) and
    // the music runs on at volume 0. The music volume the game sets is kept,
    // and heard again once unmuted. Muting stops the effects playing.
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }

    // Replaces the backend (null: silent and inert). Starts with a RecordingBackend.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The current backend (tests look into the recording one); may be null.
    AudioBackend* backend() const { return backend_.get(); }

private:
    AudioEngine();
    float heardMusicVolume() const { return muted_ ? 0.0f : musicVolume_; }
    // Drops an effect from its owner's (it was stopped).
    void forget(uint32_t id);
    // Files came: the music waiting for its file starts.
    void filesArrived();

    std::unique_ptr<AudioBackend> backend_;
    struct WaitingMusic {
        std::string file;
        bool loop = false;
    } waiting_;
    float musicVolume_ = 1.0f;
    bool muted_ = false;
    uint32_t lastId_ = 0;
    // The owned effects no stop has reached, in the order they started. A
    // finished one stays until its owner's are stopped: a screen's few hundred at most.
    struct Owned {
        uint32_t id;
        uint64_t owner;
        bool loop;
    };
    std::vector<Owned> owned_;
};

}  // namespace engine
