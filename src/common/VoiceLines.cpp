#include "common/VoiceLines.h"

#include <cstring>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Folders and files of the voice lines, as the screens name them.
constexpr const char* kVoicePrefixes[] = {
    "sounds/expressions/",      "sounds/Deco/",         "sounds/WeddingExp/",   "sounds/DressUp/speaking/",
    "sounds/popUp/",            "sounds/shopping/speaking/", "sounds/makeUp/speaking/", "sounds/welcome.mp3",
    "welcome.mp3",
};

// The line playing and the screen it was started on (weak: a test or the
// story may have let that screen go; then its line is no one's to stop).
uint32_t playing = 0;
WeakPtr<Scene> playingOn;
// The screen a scene change is leaving.
WeakPtr<Scene> left;

Scene* running() { return Director::instance().runningScene(); }

bool screenIsBeingLeft() {
    Scene* old = left.get();
    if (!old) return false;
    Director& d = Director::instance();
    return d.isInTransition() || d.runningScene() == old;
}

}  // namespace

namespace voice {

bool isVoiceLine(const char* file) {
    if (!file) return false;
    for (const char* prefix : kVoicePrefixes)
        if (std::strncmp(file, prefix, std::strlen(prefix)) == 0) return true;
    return false;
}

uint32_t play(const char* file, bool loop) {
    if (screenIsBeingLeft()) return 0;
    AudioEngine& audio = AudioEngine::instance();
    if (playing && playingOn.get()) audio.stopEffect(playing);
    playing = audio.playEffect(file, loop, 1.0f, 0.0f, 1.0f);
    playingOn = WeakPtr<Scene>(running());
    return playing;
}

void leavingScreen() { left = WeakPtr<Scene>(running()); }

void allStopped() {
    playing = 0;
    playingOn = WeakPtr<Scene>();
}

}  // namespace voice
