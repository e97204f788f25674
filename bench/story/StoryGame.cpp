#include "bench/story/StoryGame.h"

#include <cstdlib>
#include <memory>

#include "app/Autoplay.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/base/Missing.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HostBridge.h"
#include "engine/host/RecordingHost.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "menus/LevelUp.h"
#include "shell/AppDelegate.h"

namespace bench {

using engine::Director;

void launchGame(const std::string& assetRoot, const std::string& dataDir, bool realSound) {
    Director::instance().reset();
    engine::resetCaptures();
    engine::resetMissing();
    engine::setStrictAssets(false);
    engine::random::seed(4);
    auto& files = engine::FileUtils::instance();
    files.setAssetRoots({assetRoot});
    files.resetSearchPaths();  // launch adds the game's own
    files.setWritablePath(dataDir);
    engine::SettingsStore::instance().reset();
    if (realSound)
        engine::AudioEngine::instance().setBackend(std::make_unique<engine::SdlMixerBackend>());
    else
        engine::AudioEngine::instance().setBackend(std::make_unique<engine::RecordingBackend>());
    engine::HostBridge::instance().setBackend(std::make_unique<engine::RecordingHost>());
    weddingMain();
    engine::Application::instance()->applicationDidFinishLaunching();
}

std::string screenOf(engine::Scene* scene) {
    if (!scene) return "";
    // The popup is a child of the level's layer, at most a few levels down.
    std::vector<engine::Node*> todo{scene};
    for (int depth = 0; depth < 3 && !todo.empty(); ++depth) {
        std::vector<engine::Node*> next;
        for (engine::Node* n : todo)
            for (const auto& child : n->children()) {
                if (dynamic_cast<LevelUp*>(child.get())) return "LevelUp";
                next.push_back(child.get());
            }
        todo.swap(next);
    }
    return scene->screenName();
}

StoryAutoplay::StoryAutoplay() { followScene(); }

void StoryAutoplay::followScene() {
    engine::Scene* scene = Director::instance().runningScene();
    if (!scene || scene == lastScene_) return;
    lastScene_ = scene;
    auto plan = wedding::autoplayPlan(scene->screenName());
    if (plan.empty()) over_ = true;
    player_.append(plan);
}

bool StoryAutoplay::step() {
    Director& director = Director::instance();
    const double frameSec = director.animationInterval();
    if (over_) return false;
    if (!player_.beforeFrame(frameSec)) {
        if (!player_.error().empty() || ++idleFrames_ > static_cast<long long>(10.0 / frameSec)) {
            over_ = true;
            return false;
        }
    } else {
        idleFrames_ = 0;
    }
    director.stepFrame();
    player_.afterFrame();
    ++frames_;
    followScene();
    return true;
}

}  // namespace bench
