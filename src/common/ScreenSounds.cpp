/*
 * Tags each effect and voice line with its scene's number, so that sounds can be stopped by scene.
 * play() sets the tag, and the watcher given to the director uses the same number in two steps, as
 * the scene starts to leave and when it has left.
 */
#include "common/ScreenSounds.h"

#include "common/VoiceLines.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class Watcher final : public SceneWatcher {
public:
    void sceneLeaving(Scene& scene) override {
        AudioEngine::instance().stopLoopsOf(scene.number());
        voice::screenLeaving(scene.number());
    }
    void sceneLeft(Scene& scene) override { AudioEngine::instance().stopEffectsOf(scene.number()); }
};

}  // namespace

namespace screenSounds {

void watchScenes() {
    // Static, because the director keeps a pointer to it beyond this call; repeated calls set the
    // same watcher again.
    static Watcher watcher;
    Director::instance().setSceneWatcher(&watcher);
}

Scene* ownerOf(const Node* screen) { return screen ? Scene::of(screen) : Director::instance().runningScene(); }

uint32_t play(const char* file, bool loop, const Node* screen) {
    const Scene* owner = ownerOf(screen);
    if (owner && owner->isBeingLeft()) return 0;
    const uint64_t number = owner ? owner->number() : 0;
    if (voice::isVoiceLine(file)) return voice::play(file, loop, number);
    return AudioEngine::instance().playEffect(file, loop, 1.0f, 0.0f, 1.0f, number);
}

}  // namespace screenSounds
