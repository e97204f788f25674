/*
 * Turns the game's sound requests into calls on whichever backend is installed, resolving names to
 * full paths first. Music and effects are handled apart: music whose file is still coming is
 * parked in waiting_ until filesArrived can start it, while effects started for an owner are
 * listed in owned_ so they can be stopped together. Muting touches both, sending volume 0 for
 * music and refusing new effects. The backend may be null, so each use of it is guarded.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/RecordingBackend.h"
#include "engine/base/Missing.h"
#include "engine/base/Trace.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Packages.h"

namespace engine {

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

// Silent until the program picks a backend, so tests and tools need no set-up.
AudioEngine::AudioEngine() : backend_(std::make_unique<RecordingBackend>()) {
    packages::addListener([this] { filesArrived(); });
}
AudioEngine::~AudioEngine() = default;

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    // A new device plays none of the old effects.
    owned_.clear();
    // Music that was playing is not started again on the new device; only the volume is handed
    // over, as 0 while muted.
    if (backend_) backend_->setMusicVolume(heardMusicVolume());
}

void AudioEngine::setMuted(bool muted) {
    muted_ = muted;
    if (!backend_) return;
    // Sent before the early return because both directions need it: 0 on muting, the kept volume
    // on unmuting.
    backend_->setMusicVolume(heardMusicVolume());
    if (!muted_) return;
    owned_.clear();
    backend_->stopAllEffects();
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    trace::emit("music", {{"file", file}, {"loop", loop}});
    // Dropped first, or an older waiting track could start over this one when its file arrives.
    waiting_ = {};
    std::string path = FileUtils::instance().fullPathFor(file);
    if (path.empty()) {
        // The game asked for another track: the old one does not carry on.
        if (backend_) backend_->stopMusic();
        if (FileUtils::instance().isComing(file))
            waiting_ = {file, loop};
        else
            reportMissing("sound", file);
        return;
    }
    if (backend_) backend_->playMusic(path, loop);
}

void AudioEngine::filesArrived() {
    if (waiting_.file.empty()) return;
    std::string path = FileUtils::instance().fullPathFor(waiting_.file);
    if (path.empty()) return;  // another file came
    if (backend_) backend_->playMusic(path, waiting_.loop);
    // Without this, the next arrival of files would start the same track from its beginning again.
    waiting_ = {};
}

void AudioEngine::stopBackgroundMusic() {
    trace::emit("music-stop", std::vector<trace::Field>{});
    waiting_ = {};
    if (backend_) backend_->stopMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Stored even while muted: setting 0.5 then keeps 0.5 but sends the backend 0.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    trace::emit("music-volume", {{"v", musicVolume_}});
    if (backend_) backend_->setMusicVolume(heardMusicVolume());
}

bool AudioEngine::isBackgroundMusicPlaying() const { return backend_ && backend_->isMusicPlaying(); }

// The id stays 0 when the file is missing, sound is muted, there is no backend or the backend
// refuses; the request is traced in all these cases.
uint32_t AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain,
                                 uint64_t owner) {
    uint32_t id = 0;
    std::string path = FileUtils::instance().fullPathFor(file);
    if (path.empty()) {
        reportMissing("sound", file);
    } else if (backend_ && !muted_) {
        // 0 stays free to mean "nothing plays", even after the counter wraps.
        if (++lastId_ == 0) ++lastId_;
        id = lastId_;
        // A refused play still uses up its number: after id 4, a failed 5 returns 0 and the next
        // effect gets 6.
        if (!backend_->playEffect(id, path, loop, pitch, std::clamp(pan, -1.0f, 1.0f), std::clamp(gain, 0.0f, 1.0f)))
            id = 0;
    }
    if (owner == 0) {
        trace::emit("effect", {{"file", file}, {"loop", loop}, {"id", id}});
        return id;
    }
    trace::emit("effect", {{"file", file}, {"loop", loop}, {"id", id}, {"screen", static_cast<long long>(owner)}});
    if (id) owned_.push_back({id, owner, loop});
    return id;
}

void AudioEngine::pauseEffect(uint32_t id) {
    if (backend_ && id) backend_->pauseEffect(id);
}

void AudioEngine::resumeEffect(uint32_t id) {
    if (backend_ && id) backend_->resumeEffect(id);
}

void AudioEngine::stopEffect(uint32_t id) {
    trace::emit("effect-stop", {{"id", id}});
    forget(id);
    if (backend_ && id) backend_->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    trace::emit("effects-stop-all", std::vector<trace::Field>{});
    owned_.clear();
    if (backend_) backend_->stopAllEffects();
}

void AudioEngine::duckUnder(uint32_t id) {
    if (backend_ && id) backend_->duckUnder(id);
}

void AudioEngine::forget(uint32_t id) {
    auto it = std::find_if(owned_.begin(), owned_.end(), [id](const Owned& o) { return o.id == id; });
    if (it != owned_.end()) owned_.erase(it);
}

bool AudioEngine::hasOwnedEffect(uint32_t id) const {
    return std::any_of(owned_.begin(), owned_.end(), [id](const Owned& o) { return o.id == id; });
}

void AudioEngine::stopLoopsOf(uint64_t owner) {
    // The ids are copied out first because stopEffect erases from owned_, which would break a loop
    // running over it.
    std::vector<uint32_t> loops;
    for (const Owned& o : owned_)
        if (o.owner == owner && o.loop) loops.push_back(o.id);
    for (uint32_t id : loops) stopEffect(id);
}

void AudioEngine::stopEffectsOf(uint64_t owner) {
    const auto mine = [owner](const Owned& o) { return o.owner == owner; };
    if (owner == 0 || std::none_of(owned_.begin(), owned_.end(), mine)) return;
    trace::emit("effects-stop", {{"screen", static_cast<long long>(owner)}});
    // Goes straight to the backend rather than through stopEffect, which would trace each effect
    // and change owned_ during the loop.
    if (backend_)
        for (const Owned& o : owned_)
            if (mine(o)) backend_->stopEffect(o.id);
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(), mine), owned_.end());
}

}  // namespace engine
