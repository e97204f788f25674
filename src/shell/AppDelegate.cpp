#include "shell/AppDelegate.h"

#include "common/GameIdentity.h"
#include "common/SettingsKeys.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "parents/SoundChoice.h"
#include "promotion/Promotion.h"
#include "shell/Screens.h"

using namespace engine;

void weddingMain() {
    log("main: weddingMain");
    // The game's start on every platform: the engine learns who it is (the
    // desktop program has told it already, for its help text).
    engine::setIdentity(wedding::gameIdentity());
    screens::installGameTable();
    Application::install(std::make_unique<AppDelegate>());
}

void AppDelegate::initSurfaceAttrs(SurfaceAttrs& attrs) {
    attrs = SurfaceAttrs{8, 8, 8, 8, 24, 8, 0};
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director& director = Director::instance();
    if (!DrawingSurface::current()) DrawingSurface::create("thisGame");
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0f / 30);  // the float the game has always used
    director.setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);

    FileUtils& files = FileUtils::instance();
    for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
        files.addSearchPath(path);

    // A parent's "all sound off" holds from the first sound on.
    parents::applyStoredSound();

    // The main menu's set-up reads "dDone" before launch resets it below.
    auto scene = screens::mainMenu();

    SettingsStore& settings = SettingsStore::instance();
    settings.setBool(keys::downloadBigBanner, false);
    settings.setBool(keys::downloadmoreapps, false);
    settings.setBool(keys::dDone, false);
    settings.setInt(keys::expertLevel, 0);
    settings.setBool(keys::exitVisible, false);
    // The touch gate is persisted and a quit through the dialog leaves it
    // closed; open it here so the first screen's sound button works.
    settings.setBool(keys::touchState, true);

    Promotion::getInstance()->callforMoreApps();
    Promotion::getInstance()->callForLinks();

    director.runWithScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() { Director::instance().stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { Director::instance().startAnimation(); }
