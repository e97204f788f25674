/*
 * Measures the game's memory, in KiB, from /proc/self and the glibc allocator while the game runs
 * and draws in this process. One measure goes from the main menu into each level and back,
 * sampling after every trip so that anything left behind shows as growth; the other plays the
 * story through StoryAutoplay and keeps the highest readings. Both launch the game themselves and
 * reset the Director before their renderer goes away. A /proc file that cannot be opened reads as
 * zero.
 */
#include "bench/story/StoryMemory.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/input/NodeLocator.h"
#include "bench/story/StoryGame.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/pictures/TextureCache.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "levels/Levels.h"
#include "shell/Screens.h"

namespace bench {

namespace {

using engine::Director;

// Steps `sec` of game time, drawing every `drawEvery`-th frame.
void run(engine::Renderer& renderer, double sec, int drawEvery) {
    Director& director = Director::instance();
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number loses none.
    // At 1/60 s per frame, 2.5 s is 150 frames, and drawEvery 3 draws 50 of them.
    int frames = int(sec / director.animationInterval() + 0.5);
    for (int i = 0; i < frames; ++i) {
        director.stepFrame();
        // Frame 0 is drawn whatever drawEvery is, so even a run of one frame draws; drawEvery must
        // not be zero.
        if (i % drawEvery == 0) renderer.renderFrame();
    }
}

// The weak pointers do not keep the scenes alive, so one that still yields a pointer is a level
// that something else holds.
int aliveLevels(const std::vector<engine::WeakPtr<engine::Scene>>& levels) {
    int alive = 0;
    for (const auto& w : levels) alive += w.get() != nullptr;
    return alive;
}

// A fade still under way counts as not being there, even if the running scene already has the
// name.
bool onMainMenu() {
    engine::Scene* s = Director::instance().runningScene();
    return s && s->screenName() == "MainMenu" && !Director::instance().isInTransition();
}

}  // namespace

// The first two fields of statm are total and resident size in pages. With 4096-byte pages, 1000
// resident pages give 4000 KiB.
long residentKiB() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long peakResidentKiB() {
    // VmHWM, not getrusage: a child forked from the bench starts with the bench's pages resident,
    // and the rusage peak keeps that across exec; the high-water mark is this program's alone.
    long kib = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        // Lines with another label fail to match and leave kib alone. The blank in the format
        // takes any run of spaces or tabs before the number.
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld", &kib) == 1) break;
        std::fclose(f);
    }
    return kib;
}

// Adds the clean and dirty private pages, which smaps_rollup already totals over all mappings:
// 1200 clean and 30000 dirty give 31200.
long privateKiB() {
    long total = 0;
    if (std::FILE* f = std::fopen("/proc/self/smaps_rollup", "r")) {
        char line[256];
        long kib = 0;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "Private_Clean: %ld", &kib) == 1 || std::sscanf(line, "Private_Dirty: %ld", &kib) == 1)
                total += kib;
        std::fclose(f);
    }
    return total;
}

// For {500, 100, 110, 120} the 500 is skipped and x runs 1 to 3: n = 3, sx = 6, sy = 330, sxx =
// 14, sxy = 680, so the slope is (2040 - 1980) / (42 - 36) = 10.
double trendPerTrip(const std::vector<long>& perTrip) {
    // Two values would leave a single point after the skip, and the divisor below would be zero.
    if (perTrip.size() < 3) return 0;
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 1; i < perTrip.size(); ++i) {
        double x = double(i), y = double(perTrip[i]);
        n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// Each level visit adds one to either homeByButton or homeByFallback, so together they come to
// trips times the number of levels.
RoundTrips runRoundTrips(engine::Display& display, const std::string& assetRoot, const std::string& dataDir,
                         int trips) {
    RoundTrips out;
    out.trips = trips;
    engine::Renderer renderer(display);
    launchGame(assetRoot, dataDir, true);
    Director& director = Director::instance();
    run(renderer, 3, 3);
    std::vector<engine::WeakPtr<engine::Scene>> made;  // every level scene made, to see they go
    for (int trip = 1; trip <= trips; ++trip) {
        for (const LevelEntry* level : levels::all()) {
            // The way the popup and the main menu start a level: a 0.5 s fade.
            auto scene = screens::level(level->number);
            // Taken before the move below, which leaves scene empty.
            made.emplace_back(scene.get());
            director.replaceScene(std::move(scene), 0.5);
            // Covers the 0.5 s fade and leaves the level 2 s to run before its home button is
            // looked for.
            run(renderer, 2.5, 3);
            auto home = wedding::locatePoint(director.runningScene(), "frameHome");
            if (home) {
                auto& input = director.eventDispatcher();
                input.dispatchTouchBegan(1, *home);
                // Holds the touch for a moment, two frames at 60 per second, so the game steps
                // between press and release. Both ends use touch id 1.
                run(renderer, 1.0 / 30, 1);
                input.dispatchTouchEnded(1, *home);
                run(renderer, 1.5, 3);
            }
            if (onMainMenu()) {
                ++out.homeByButton;
            } else {
                // Reached when the button was not found or did not lead home in time. Going back
                // here lets the next level start from the main menu all the same.
                ++out.homeByFallback;
                director.replaceScene(screens::mainMenu(), 0.5);
                run(renderer, 1.5, 3);
            }
        }
        // uordblks counts the blocks in use inside the arenas and hblkhd those mapped on their
        // own, so large blocks are included.
        out.allocatedKiB.push_back(long((mallinfo2().uordblks + mallinfo2().hblkhd) / 1024));
        if (std::getenv("STORY_BENCH_TRIPS"))
            std::fprintf(stderr, "trip %d: %ld KiB resident, %zu KiB allocated, %d of its levels alive, %zu listeners, "
                         "%zu cached pictures\n", trip, residentKiB(), mallinfo2().uordblks / 1024, aliveLevels(made),
                         director.eventDispatcher().listenerCount(), director.textureCache().count());
        // With a single trip only the first set is filled, and the last set stays zero.
        if (trip == 1 || trip == trips) {
            bool firstTrip = trip == 1;
            (firstTrip ? out.rawFirstKiB : out.rawLastKiB) = residentKiB();
            // What stays behind, not what the allocator keeps for later (the renderer's
            // threads each keep an arena of freed blocks).
            malloc_trim(0);
            (firstTrip ? out.afterFirstKiB : out.afterLastKiB) = residentKiB();
            (firstTrip ? out.listenersFirst : out.listenersLast) = director.eventDispatcher().listenerCount();
            (firstTrip ? out.texturesFirst : out.texturesLast) = director.textureCache().count();
        }
    }
    director.reset();
    return out;
}

// Shared memory is added to the file-backed part: RssFile 8000 and RssShmem 500 give fileKiB 8500.
ResidentSplit residentSplit() {
    ResidentSplit r;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kib = 0;
        while (std::fgets(line, sizeof line, f)) {
            if (std::sscanf(line, "RssAnon: %ld", &kib) == 1) r.anonKiB = kib;
            if (std::sscanf(line, "RssFile: %ld", &kib) == 1) r.fileKiB += kib;
            if (std::sscanf(line, "RssShmem: %ld", &kib) == 1) r.fileKiB += kib;
        }
        std::fclose(f);
    }
    return r;
}

// peakPrivateKiB is overwritten at the start, but atPeak is compared as it comes in, so the caller
// should pass a zeroed one.
double playStoryDrawn(engine::Display& display, const std::string& assetRoot, const std::string& dataDir,
                      long& peakPrivateKiB, ResidentSplit& atPeak) {
    engine::Renderer renderer(display);
    launchGame(assetRoot, dataDir, true);
    StoryAutoplay story;
    renderer.renderFrame();
    const bool verbose = std::getenv("STORY_BENCH_TRIPS") != nullptr;
    engine::Scene* last = nullptr;
    long highest = 0;
    peakPrivateKiB = privateKiB();
    while (story.step()) {
        renderer.renderFrame();
        // The kernel walks the process's mappings to answer this read, so it is done every 15th
        // frame; a peak that comes and goes in between is not seen.
        if (story.frames() % 15 == 0) peakPrivateKiB = std::max(peakPrivateKiB, privateKiB());
        // Between frames; the high-water mark also sees what a frame holds for a moment.
        ResidentSplit split = residentSplit();
        // The sums are compared but the split is kept whole, so both parts belong to the same
        // moment.
        if (split.anonKiB + split.fileKiB > atPeak.anonKiB + atPeak.fileKiB) atPeak = split;
        if (!verbose) continue;
        long now = residentKiB();
        engine::Scene* scene = Director::instance().runningScene();
        // Prints on a scene change, or once memory is more than 4096 KiB above the highest figure
        // printed so far, which keeps slow growth from printing every frame.
        if (scene != last || now > highest + 4096) {
            std::fprintf(stderr, "%7.1f s %-26s %ld KiB resident, %zu KiB allocated%s\n", Director::instance().gameTime(),
                         scene ? scene->screenName().c_str() : "", now, mallinfo2().uordblks / 1024,
                         Director::instance().isInTransition() ? " (fading)" : "");
            last = scene;
            highest = std::max(highest, now);
        }
    }
    // Read before the reset, while the Director still has this run's clock.
    double played = Director::instance().gameTime();
    Director::instance().reset();
    return played;
}

}  // namespace bench
