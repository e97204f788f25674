#pragma once
// The desktop audio backend on SDL_mixer. Opens the sound device when made
// (falling back to SDL's "dummy" driver when there is none, with one log
// line) and closes it when destroyed. Effect pitch is ignored.

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    SdlMixerBackend();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    // True when a device (real or dummy) is open; otherwise every call does nothing.
    bool isOpen() const { return open_; }
    // SDL's name of the audio driver in use ("" when closed).
    std::string driverName() const;
    // Number of mixing channels (grows when every channel is busy).
    int channelCount() const { return static_cast<int>(channelEffect_.size()); }

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override;
    bool playEffect(uint32_t id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void pauseEffect(uint32_t id) override;
    void resumeEffect(uint32_t id) override;
    void stopEffect(uint32_t id) override;
    void stopAllEffects() override;

private:
    bool openDevice();
    Mix_Chunk* chunkFor(const std::string& path);
    Mix_Music* musicFor(const std::string& path);
    int freeChannel();
    int channelOf(uint32_t id) const;

    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::string, Mix_Music*> tracks_;
    // Which effect id each channel last played: an id only reaches its
    // channel while it is still the channel's latest, so a stale id never
    // stops the effect that took the channel over.
    std::vector<uint32_t> channelEffect_;
    std::unordered_map<uint32_t, int> effectChannel_;
};

}  // namespace engine
