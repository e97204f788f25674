/*
 * Folds two stored flags into one three-way choice and back: the all-off flag is written here,
 * while the music's own state goes through the Music object.
 */
#include "parents/SoundChoice.h"

#include "common/Music.h"
#include "common/SettingsKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"

namespace parents {

namespace {
engine::SettingsStore& settings() { return engine::SettingsStore::instance(); }
}  // namespace

Sound storedSound() {
    // The all-off flag outranks soundState, so with both true the answer is Nothing; an empty
    // store gives All.
    if (settings().getBool(keys::parentsAllSoundOff, false)) return Sound::Nothing;
    return settings().getBool(keys::soundState, true) ? Sound::All : Sound::MusicOff;
}

void chooseSound(Sound sound, Music& music) {
    const bool nothing = sound == Sound::Nothing;
    settings().setBool(keys::parentsAllSoundOff, nothing);
    engine::AudioEngine::instance().setMuted(nothing);
    music.setSoundOn(sound == Sound::All);
}

void applyStoredSound() {
    engine::AudioEngine::instance().setMuted(storedSound() == Sound::Nothing);
}

}  // namespace parents
