#include "bench/story/StoryMemory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "app/NodeLocator.h"
#include "bench/story/StoryGame.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "shell/Screens.h"

namespace bench {

namespace {

using engine::Director;

// Steps `sec` of game time, drawing every `drawEvery`-th frame.
void run(engine::Renderer& renderer, double sec, int drawEvery) {
    Director& director = Director::instance();
    int frames = int(sec / director.animationInterval() + 0.5);
    for (int i = 0; i < frames; ++i) {
        director.stepFrame();
        if (i % drawEvery == 0) renderer.renderFrame();
    }
}

bool onMainMenu() {
    engine::Scene* s = Director::instance().runningScene();
    return s && s->screenName() == "MainMenu" && !Director::instance().isInTransition();
}

}  // namespace

long residentKiB() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

RoundTrips runRoundTrips(engine::Display& display, const std::string& assetRoot, const std::string& dataDir,
                         int trips) {
    RoundTrips out;
    out.trips = trips;
    engine::Renderer renderer(display);
    launchGame(assetRoot, dataDir);
    Director& director = Director::instance();
    run(renderer, 3, 3);
    for (int trip = 1; trip <= trips; ++trip) {
        for (int level = 1; level <= 5; ++level) {
            // The way the popup and the main menu start a level: a 0.5 s fade.
            director.replaceScene(screens::level(level), 0.5);
            run(renderer, 2.5, 3);
            auto home = wedding::locatePoint(director.runningScene(), "frameHome");
            if (home) {
                auto& input = director.eventDispatcher();
                input.dispatchTouchBegan(1, *home);
                run(renderer, 1.0 / 30, 1);
                input.dispatchTouchEnded(1, *home);
                run(renderer, 1.5, 3);
            }
            if (onMainMenu()) {
                ++out.homeByButton;
            } else {
                ++out.homeByFallback;
                director.replaceScene(screens::mainMenu(), 0.5);
                run(renderer, 1.5, 3);
            }
        }
        if (trip == 1 || trip == trips) {
            long& kib = trip == 1 ? out.afterFirstKiB : out.afterLastKiB;
            kib = residentKiB();
            (trip == 1 ? out.listenersFirst : out.listenersLast) = director.eventDispatcher().listenerCount();
            (trip == 1 ? out.texturesFirst : out.texturesLast) = director.textureCache().count();
        }
    }
    director.reset();
    return out;
}

double playStoryDrawn(engine::Display& display, const std::string& assetRoot, const std::string& dataDir) {
    engine::Renderer renderer(display);
    launchGame(assetRoot, dataDir);
    StoryAutoplay story;
    renderer.renderFrame();
    while (story.step()) renderer.renderFrame();
    double played = Director::instance().gameTime();
    Director::instance().reset();
    return played;
}

}  // namespace bench
