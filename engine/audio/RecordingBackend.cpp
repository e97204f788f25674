/*
 * Models playback as plain state: an effect counts as playing while its id is in the map, and
 * stopping it erases the entry. Music is a single record updated in place.
 */
#include "engine/audio/RecordingBackend.h"

namespace engine {

const RecordingBackend::Effect* RecordingBackend::effect(uint32_t id) const {
    auto it = effects_.find(id);
    return it == effects_.end() ? nullptr : &it->second;
}

int RecordingBackend::playingEffectCount() const {
    int n = 0;
    for (const auto& [id, e] : effects_)
        if (!e.paused) ++n;
    return n;
}

RecordingBackend::Effect* RecordingBackend::live(uint32_t id) {
    auto it = effects_.find(id);
    return it == effects_.end() ? nullptr : &it->second;
}

bool RecordingBackend::playMusic(const std::string& path, bool loop) {
    // A failed play leaves the earlier track's record, and its playing flag, as they were.
    if (failPlays_) return false;
    music_.path = path;
    music_.loop = loop;
    music_.playing = true;
    ++music_.starts;
    return true;
}

// The path, loop flag and start count outlast the stop.
void RecordingBackend::stopMusic() { music_.playing = false; }

bool RecordingBackend::playEffect(uint32_t id, const std::string& path, bool loop, float pitch, float pan,
                                  float gain) {
    if (failPlays_) return false;
    // An id used again replaces its old entry, yet still adds to the started count.
    effects_[id] = Effect{path, loop, pitch, pan, gain, false};
    ++started_;
    return true;
}

void RecordingBackend::pauseEffect(uint32_t id) {
    if (Effect* e = live(id)) e->paused = true;
}

void RecordingBackend::resumeEffect(uint32_t id) {
    if (Effect* e = live(id)) e->paused = false;
}

void RecordingBackend::stopEffect(uint32_t id) { effects_.erase(id); }

void RecordingBackend::stopAllEffects() { effects_.clear(); }

}  // namespace engine
