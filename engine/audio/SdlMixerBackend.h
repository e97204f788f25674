#pragma once
// The desktop audio backend on SDL_mixer. Opens the sound device when made
// (falling back to SDL's "dummy" driver when there is none, with one log
// line) and closes it when destroyed. It mixes in float, turns the rest of the
// mix down under a voice line (engine/audio/Ducker.h) and limits the sum
// (engine/audio/Limiter.h), so sounds playing together never clip. Effect
// pitch is ignored. Decoded effects are kept for the next time they play, up
// to a budget: past it the least recently played ones that are not sounding
// are let go (the sounds of the levels left behind), and decode again if they
// play again.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Ducker.h"
#include "engine/audio/Limiter.h"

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
    // Bytes of decoded effects kept before the least recently played go (default 4 MiB: about
    // 11 s of sound, decoded to the mixer's float stereo; the story's effects decode to 14 MiB,
    // and one decodes again in at most 3.4 ms when it comes back).
    void setEffectCacheBytes(std::size_t bytes) { cacheBudget_ = bytes; }
    // Decoded effects kept now, and their bytes.
    std::size_t cachedEffects() const { return chunks_.size(); }
    std::size_t cachedEffectBytes() const { return chunkBytes_; }
    // What the mixer has done since it opened, for measuring it: the frames it
    // mixed, and the most the output limiter took off (dB; 0 when it never acted).
    std::uint64_t framesMixed() const { return framesMixed_.load(); }
    // Frames the output comes after its mix (the limiter's look-ahead).
    std::size_t outputDelayFrames() const { return limiter_ ? limiter_->lookahead() : 0; }
    float deepestLimitingDb() const;

    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override;
    bool playEffect(uint32_t id, const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void pauseEffect(uint32_t id) override;
    void resumeEffect(uint32_t id) override;
    void stopEffect(uint32_t id) override;
    void stopAllEffects() override;
    void duckUnder(uint32_t id) override;

    // Enough for every sound of a busy scene; past this an effect is dropped.
    static constexpr int kMaxChannels = 256;
    // The whole mix plays 4 dB under full scale, so a loud effect, another and the
    // music together seldom reach the limiter (at full scale the limiter took up to
    // 4 dB off in the autoplay's story, at 3 dB under still 1 dB).
    static constexpr float kHeadroom = 0.631f;

private:
    bool openDevice();
    void startMixing();
    Mix_Chunk* chunkFor(const std::string& path);
    void trimChunks(const Mix_Chunk* keep);
    Mix_Music* musicFor(const std::string& path);
    int freeChannel();
    int channelOf(uint32_t id) const;

    bool open_ = false;
    // Lets the voice through, then keeps the mixed output under full scale; audio thread only.
    std::unique_ptr<Ducker> ducker_;
    std::unique_ptr<Limiter> limiter_;
    // Where in the buffer being mixed each voice channel's next piece goes (audio thread only).
    std::array<std::size_t, kMaxChannels> voiceAt_{};
    std::atomic<std::uint64_t> framesMixed_{0};
    struct CachedChunk {
        Mix_Chunk* chunk = nullptr;  // null: the file would not decode (logged once)
        std::size_t bytes = 0;
        std::uint64_t lastPlayed = 0;
    };
    std::unordered_map<std::string, CachedChunk> chunks_;
    std::size_t chunkBytes_ = 0;
    std::size_t cacheBudget_ = std::size_t(4) << 20;
    std::uint64_t plays_ = 0;
    std::unordered_map<std::string, Mix_Music*> tracks_;
    // Which effect id each channel last played: an id only reaches its
    // channel while it is still the channel's latest, so a stale id never
    // stops the effect that took the channel over.
    std::vector<uint32_t> channelEffect_;
    std::unordered_map<uint32_t, int> effectChannel_;
};

}  // namespace engine
