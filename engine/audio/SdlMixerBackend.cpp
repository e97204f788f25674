#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Maps 0..1 onto SDL_mixer's 0..128 scale: 0.5 becomes 64, and 1.7 is clamped to 128.
int mixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Mixing in float: SDL adds float channels without clamping, so a loud
    // moment reaches the limiter whole and SDL converts to the card's format after it.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 1024) != 0) {
        // Undoes the init above, so that a second attempt starts the subsystem afresh and picks
        // its driver again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

SdlMixerBackend::SdlMixerBackend() {
    // Debian's SDL_mixer decodes MP3 through libmpg123.
    if ((Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG) & MIX_INIT_MP3) == 0)
        log("audio: no MP3 decoder (%s); MP3 sounds will not play", Mix_GetError());
    open_ = openDevice();
    if (open_) {
        channelEffect_.assign(static_cast<std::size_t>(Mix_AllocateChannels(-1)), 0);
        startMixing();
    }
}

void SdlMixerBackend::startMixing() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_F32SYS) {
        log("audio: the mixer is not mixing in float; its output is not limited and voices do not duck the rest");
        return;
    }
    ducker_ = std::make_unique<Ducker>(makeVoiceDucker(channels, frequency));
    limiter_ = std::make_unique<Limiter>(makeOutputLimiter(channels, frequency));
    // After every channel is mixed in: the voice's channel was raised on its way in (duckUnder).
    Mix_SetPostMix(
        [](void* data, Uint8* stream, int len) {
            auto* self = static_cast<SdlMixerBackend*>(data);
            float* mixed = reinterpret_cast<float*>(stream);
            const std::size_t samples = static_cast<std::size_t>(len) / sizeof(float);
            const std::size_t frames = samples / static_cast<std::size_t>(self->limiter_->channels());
            self->ducker_->duck(mixed, frames);
            for (std::size_t i = 0; i < samples; ++i) mixed[i] *= kHeadroom;
            self->voiceAt_.fill(0);
            self->limiter_->process(mixed, frames);
            self->framesMixed_ += frames;
        },
        this);
}

float SdlMixerBackend::deepestLimitingDb() const {
    return limiter_ ? -20.0f * std::log10(std::max(limiter_->lowestGain(), 1e-6f)) : 0.0f;
}

void SdlMixerBackend::duckUnder(uint32_t id) {
    int c = channelOf(id);
    if (c < 0 || !ducker_) return;
    // Runs on the channel's own sound before it is mixed in; SDL_mixer drops it when the channel stops.
    Mix_RegisterEffect(
        c,
        [](int channel, void* stream, int len, void* data) {
            auto* self = static_cast<SdlMixerBackend*>(data);
            const std::size_t frames = static_cast<std::size_t>(len) / sizeof(float) /
                                       static_cast<std::size_t>(self->ducker_->channels());
            std::size_t& at = self->voiceAt_[static_cast<std::size_t>(channel)];
            self->ducker_->lift(static_cast<float*>(stream), frames, at);
            at += frames;
        },
        nullptr, this);
}

bool SdlMixerBackend::openDevice() {
    if (openMixer()) return true;
    // Kept now, because the second attempt may overwrite SDL's error text.
    std::string why = SDL_GetError();
    // No sound card (a server, CI): SDL tried ALSA and failed. The dummy
    // driver keeps the whole playing path running, silently.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (openMixer()) {
        log("audio: no sound device (%s); using SDL's dummy driver, nothing will be heard", why.c_str());
        return true;
    }
    log("audio: cannot open any audio device (%s); sound is off", SDL_GetError());
    return false;
}

SdlMixerBackend::~SdlMixerBackend() {
    if (open_) {
        // Unhooked first, so the audio thread no longer reaches the limiter when the members are
        // destroyed.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, cached] : chunks_)
            if (cached.chunk) Mix_FreeChunk(cached.chunk);
        for (auto& [path, music] : tracks_)
            if (music) Mix_FreeMusic(music);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

std::string SdlMixerBackend::driverName() const {
    const char* name = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

Mix_Music* SdlMixerBackend::musicFor(const std::string& path) {
    auto it = tracks_.find(path);
    if (it != tracks_.end()) return it->second;
    // The decoder is chosen by the file's first bytes, as for effects, not by its name: the
    // browser build's copies of the sounds are Ogg Vorbis under the game's .mp3 names.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Music* music = file ? Mix_LoadMUS_RW(file, 1) : nullptr;
    // A file that cannot be decoded is logged once and stays silent.
    if (!music) log("audio: cannot load music %s (%s)", path.c_str(), Mix_GetError());
    tracks_[path] = music;
    return music;
}

Mix_Chunk* SdlMixerBackend::chunkFor(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) {
        // A cache hit counts as a play, which moves the chunk to the back of the queue for
        // trimming.
        it->second.lastPlayed = ++plays_;
        return it->second.chunk;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) log("audio: cannot load effect %s (%s)", path.c_str(), Mix_GetError());
    std::size_t bytes = chunk ? chunk->alen : 0;
    chunks_[path] = {chunk, bytes, ++plays_};
    chunkBytes_ += bytes;
    if (chunkBytes_ > cacheBudget_) trimChunks(chunk);
    return chunk;
}

// Frees the longest unplayed chunks until the total fits the budget. `keep` is the chunk just
// decoded: it is on no channel yet, so the sounding test would not spare it. If all the rest are
// sounding, the total stays over budget until a later decode trims again.
void SdlMixerBackend::trimChunks(const Mix_Chunk* keep) {
    // Freeing a chunk would halt a channel that plays it (paused ones count as playing).
    auto sounding = [this](const Mix_Chunk* chunk) {
        for (int c = 0; c < static_cast<int>(channelEffect_.size()); ++c)
            if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return true;
        return false;
    };
    // Holds copies of the paths, since erasing an entry destroys its key; null chunks are left in
    // the cache so broken files stay remembered.
    std::vector<std::pair<std::uint64_t, std::string>> byAge;
    for (const auto& [path, cached] : chunks_)
        if (cached.chunk && cached.chunk != keep) byAge.emplace_back(cached.lastPlayed, path);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [played, path] : byAge) {
        if (chunkBytes_ <= cacheBudget_) break;
        CachedChunk& cached = chunks_[path];
        if (sounding(cached.chunk)) continue;
        Mix_FreeChunk(cached.chunk);
        chunkBytes_ -= cached.bytes;
        chunks_.erase(path);
    }
}

bool SdlMixerBackend::playMusic(const std::string& path, bool loop) {
    if (!open_) return false;
    Mix_Music* music = musicFor(path);
    // Mix_PlayMusic replaces the current track and starts from the beginning.
    return music && Mix_PlayMusic(music, loop ? -1 : 1) == 0;
}

void SdlMixerBackend::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlMixerBackend::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

bool SdlMixerBackend::isMusicPlaying() const { return open_ && Mix_PlayingMusic() != 0; }

int SdlMixerBackend::freeChannel() {
    const int count = static_cast<int>(channelEffect_.size());
    // Mix_Playing stays 1 while a channel is paused, so paused effects keep theirs.
    for (int c = 0; c < count; ++c)
        if (Mix_Playing(c) == 0) return c;
    if (count >= kMaxChannels) return -1;
    // Doubles up to the limit, 8 to 16 and so on to 256; the first new channel has the old count
    // as its index.
    int grown = Mix_AllocateChannels(std::min(std::max(count * 2, 8), kMaxChannels));
    channelEffect_.resize(static_cast<std::size_t>(grown), 0);
    return grown > count ? count : -1;
}

// An id counts only while both tables agree on it. A finished effect still resolves to its channel
// until another effect takes that channel over.
int SdlMixerBackend::channelOf(uint32_t id) const {
    auto it = effectChannel_.find(id);
    if (it == effectChannel_.end() || channelEffect_[static_cast<std::size_t>(it->second)] != id) return -1;
    return it->second;
}

bool SdlMixerBackend::playEffect(uint32_t id, const std::string& path, bool loop, float pitch, float pan, float gain) {
    if (!open_) return false;
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return false;
    int c = freeChannel();
    if (c < 0) {
        log("audio: all %d channels busy; %s dropped", kMaxChannels, path.c_str());
        return false;
    }
    // The channel's previous effect loses its claim on it.
    if (uint32_t old = channelEffect_[static_cast<std::size_t>(c)]) effectChannel_.erase(old);
    // Volume and panning are set before the play call so the sound starts with them; the channel
    // still has its previous effect's volume.
    Mix_Volume(c, mixerVolume(gain));
    pan = std::clamp(pan, -1.0f, 1.0f);
    // The side panned towards stays at full and the other fades: pan 0.5 gives left 128 and right
    // 255.
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(c, left, right);
    if (Mix_PlayChannel(c, chunk, loop ? -1 : 0) < 0) {
        // The old claim is already gone, so the channel is left without an owner.
        channelEffect_[static_cast<std::size_t>(c)] = 0;
        return false;
    }
    channelEffect_[static_cast<std::size_t>(c)] = id;
    effectChannel_[id] = c;
    return true;
}

void SdlMixerBackend::pauseEffect(uint32_t id) {
    if (int c = channelOf(id); c >= 0) Mix_Pause(c);
}

void SdlMixerBackend::resumeEffect(uint32_t id) {
    if (int c = channelOf(id); c >= 0) Mix_Resume(c);
}

void SdlMixerBackend::stopEffect(uint32_t id) {
    if (int c = channelOf(id); c >= 0) Mix_HaltChannel(c);
}

void SdlMixerBackend::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

}  // namespace engine
