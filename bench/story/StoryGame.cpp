/*
 * Launches the game inside the calling process and plays its story one frame per call. launchGame
 * has to run before a StoryAutoplay is built, because the constructor takes the asset root from
 * the file utilities and announces the scene the Director is already running. Each step gives the
 * autoplay its turn, advances the Director, answers pending photos, then lets the script player
 * and the autoplay react. Trace events reach the autoplay through a process-wide observer, set
 * once the plans load and cleared by the destructor.
 */
#include "bench/story/StoryGame.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/autoplay/Autoplay.h"
#include "app/run/DataFolders.h"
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
    // A fixed seed gives each launch the same random sequence, so runs can be compared.
    engine::random::seed(4);
    auto& files = engine::FileUtils::instance();
    files.setAssetRoots({assetRoot});
    files.resetSearchPaths();  // launch adds the game's own
    files.setWritablePath(dataDir);
    engine::SettingsStore::instance().reset();
    // The backends go in before weddingMain, so sounds and host calls made during the launch
    // already reach them.
    if (realSound)
        engine::AudioEngine::instance().setBackend(std::make_unique<engine::SdlMixerBackend>());
    else
        engine::AudioEngine::instance().setBackend(std::make_unique<engine::RecordingBackend>());
    engine::HostBridge::instance().setBackend(std::make_unique<engine::RecordingHost>());
    weddingMain();
    engine::Application::instance()->applicationDidFinishLaunching();
}

// Searches breadth first for an attached LevelUp and falls back to the scene's own name; a null
// scene gives an empty string.
std::string screenOf(engine::Scene* scene) {
    if (!scene) return "";
    // The popup is a child of the level's layer, at most a few levels down.
    std::vector<engine::Node*> todo{scene};
    // Depth 0 looks at the scene's children, depth 2 at its great-grandchildren; a popup any
    // deeper is not found.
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

StoryAutoplay::StoryAutoplay() {
    std::string error;
    const std::string dir = wedding::findPlansDir({}, engine::FileUtils::instance().assetRoots().empty() ? std::string() : engine::FileUtils::instance().assetRoots().front());
    auto story = wedding::loadStory(dir, error);
    if (!story) {
        std::fprintf(stderr, "story_bench: autoplay plans: %s\n", error.c_str());
        // autoplay_ stays null on this path, so over_ is what keeps step from touching it.
        over_ = true;
        return;
    }
    autoplay_ = std::make_unique<wedding::Autoplay>(std::move(*story), player_, [](const std::string&) {});
    // The observer captures this, which is why the class cannot be copied and the destructor has
    // to clear it.
    engine::trace::setObserver([this](const engine::trace::Event& e) { autoplay_->heard(e); });
    followScene();
}

StoryAutoplay::~StoryAutoplay() { engine::trace::setObserver(nullptr); }

// The bench steps frames without drawing them, so a photo would wait for a frame forever (and
// the autoplay fail its stage): it gets a blank one, written like any photo. The level answers
// the same either way (the popup, the frame's buttons back).
void StoryAutoplay::answerPhotos() {
    if (!engine::capturePending()) return;
    std::shared_ptr<SDL_Surface> blank(SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32),
                                       SDL_FreeSurface);
    engine::fulfilCaptures(blank);
    engine::deliverCaptures(true);
}

// Reports a scene once, when it differs from the last one seen. lastScene_ is only compared, never
// dereferenced, so it may outlast its scene.
void StoryAutoplay::followScene() {
    engine::Scene* scene = Director::instance().runningScene();
    if (!scene || scene == lastScene_) return;
    lastScene_ = scene;
    autoplay_->sceneEntered(scene->screenName(), Director::instance().gameTime());
}

bool StoryAutoplay::step() {
    Director& director = Director::instance();
    if (over_) return false;
    // False means the story is finished or has failed; only a failure leaves a text to print.
    if (!autoplay_->beforeFrame(director.animationInterval(), director.gameTime())) {
        if (!autoplay_->failure().empty()) std::fprintf(stderr, "story_bench: %s\n", autoplay_->failure().c_str());
        over_ = true;
        return false;
    }
    director.stepFrame();
    answerPhotos();
    player_.afterFrame();
    ++frames_;
    autoplay_->afterFrame(director.gameTime());
    // Comes after the frame, so a scene that this frame brought in is announced before the next
    // beforeFrame.
    followScene();
    return true;
}

}  // namespace bench
