#include "app/run/EngineSetUp.h"

#include <algorithm>
#include <memory>

#include "app/run/DemoScene.h"
#include "app/run/PlatformRun.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HostBridge.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "promotion/FeedAddresses.h"
#include "shell/AppDelegate.h"
#include "shell/Screens.h"
#ifdef WEDDING_HAVE_JNI  // built when a JDK was found
#include "engine/host/jni/JavaVm.h"
#include "engine/host/jni/JniHost.h"
#endif

namespace wedding {

using engine::Director;

namespace {

// This platform's host, or with --java-host a JVM in this process called over JNI.
void installHost(const Options& o) {
    engine::HostBridge& bridge = engine::HostBridge::instance();
    if (!o.hostClass.empty()) {
        std::string path = o.hostClass;
        std::replace(path.begin(), path.end(), '.', '/');  // JNI wants slashes
        bridge.setHostClass(path);
    }
    if (!o.javaHost.empty()) {
#ifdef WEDDING_HAVE_JNI
        if (JavaVM* vm = engine::startJavaVm({o.javaHost, {}, nullptr})) {
            auto host = std::make_unique<engine::JniHost>(vm);
            host->preload(bridge.hostClass());
            bridge.setBackend(std::move(host));
            return;
        }
        engine::log("java host: no Java VM, the desktop host answers instead");
#else
        engine::log("java host: this build has no JNI (no JDK when it was configured), the desktop host answers");
#endif
    }
    bridge.setBackend(platform::host());
}

}  // namespace

void configureEngine(const Options& o, const std::string& assetRoot) {
    engine::random::seed(o.seed.value_or(1));
    engine::setStrictAssets(o.strictAssets);
    engine::trace::setClock([] { return Director::instance().gameTime(); });

    engine::FileUtils& files = engine::FileUtils::instance();
    files.setAssetRoots({assetRoot});
    installHost(o);
    if (o.headless)
        engine::AudioEngine::instance().setBackend(std::make_unique<engine::RecordingBackend>());
    else
        engine::AudioEngine::instance().setBackend(std::make_unique<engine::SdlMixerBackend>());
}

void openSettings(const Options& o) {
    engine::FileUtils& files = engine::FileUtils::instance();
    std::string unusable;
    if (files.setWritablePath(o.dataDir.empty() ? engine::FileUtils::defaultWritablePath() : o.dataDir, &unusable))
        engine::SettingsStore::instance().open(files.writablePath() + "settings.db");
    else
        engine::log("data folder %s cannot be used (%s); playing on defaults, nothing is saved (no settings, photo "
                    "or pictures)", files.writablePath().c_str(), unusable.c_str());
    feed::setAddresses(o.promoServer, o.moreAppsUrl);
}

void launchGame(const Options& o) {
    if (o.demo) {
        Director::instance().runWithScene(createDemoScene());
        return;
    }
    weddingMain();
    engine::Application* app = engine::Application::instance();
    engine::SurfaceAttrs attrs;
    app->initSurfaceAttrs(attrs);
    app->applicationDidFinishLaunching();
    // The main menu gives way to the level in the first frame, before the run
    // looks at the screen (so the autoplay starts with the level's plan).
    if (o.startLevel > 0) {
        Director::instance().replaceScene(screens::level(o.startLevel));
        Director::instance().stepFrame();
    }
}

void shutDown(int code) {
    // The autoplay hears the trace no more: it goes with the run.
    engine::trace::setObserver(nullptr);
    // Closed before the exit line, which ends the trace: its close may sum up
    // a run of a file that kept failing. Nothing after it writes a setting.
    engine::SettingsStore::instance().close();
    engine::trace::emit("exit", {{"code", code}});
    engine::HttpClient::instance().shutdown();
    engine::AudioEngine::instance().setBackend(nullptr);
    engine::HostBridge::instance().setBackend(nullptr);  // while a Java VM is still there
    engine::trace::closeFile();
}

}  // namespace wedding
