// story_bench: the game's own screens against bare SDL, and the whole story.
// One run prints one table: for each screen (the main menu, the five levels,
// the level-complete popup over its level) the frame cost at its busiest
// moment and the scene build time, each next to a bare-library yardstick as a
// ratio; then the whole story: headless speed, start-up to the first frame,
// peak resident memory, growth over round trips. Times are medians of rounds
// measured side by side in this run; memory is measured in child processes.
//
//   story_bench [--rounds R] [--window FRAMES] [--trips N] [--startups N] [--shots DIR] [--only SCREEN]
//
// --shots writes each screen's busiest frame drawn both ways, to see they match;
// --only measures one screen's row and nothing else (to profile it).

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "bench/FrameTimer.h"
#include "bench/story/SceneBuild.h"
#include "bench/story/ScreenFrames.h"
#include "bench/story/StoryGame.h"
#include "bench/story/StoryMemory.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostBridge.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/settings/SettingsStore.h"
#include "shell/AppDelegate.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

struct Options {
    int rounds = 7;
    int window = 15;
    int trips = 50;
    int startups = 5;
    std::string shotsDir;
    std::string only;  // one screen's rows and nothing else (profiling)
};

// The goals the table is held to.
constexpr double kFrameRatioGoal = 1.3, kBuildRatioGoal = 1.5, kStorySpeedGoal = 500;
constexpr double kStartUpGoalMs = 150, kPeakGoalMiB = 150, kGrowthGoalMiB = 2;

const std::vector<std::string> kScreens = {"MainMenu",
                                           "GamePlaySceneShopping",
                                           "GamePlaySceneBreakfast",
                                           "GamePlaySceneDecoration",
                                           "GamePlaySceneMakeUp",
                                           "GamePlaySceneWedding",
                                           "LevelUp"};

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(clock_type::now().time_since_epoch()).count();
}

std::string assetRoot() {
    wedding::Options o;
    return wedding::findAssetRoot(o);
}

// Runs `program` with `args`; returns what it printed on standard output, and its peak resident KiB.
// Its standard error goes nowhere.
std::string runProcess(const std::string& program, const std::vector<std::string>& args, long* peakKiB = nullptr) {
    int out[2];
    if (pipe(out) != 0) return "";
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        if (std::FILE* null = std::fopen("/dev/null", "w")) dup2(fileno(null), 2);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (peakKiB) *peakKiB = usage.ru_maxrss;
    return text;
}

// Runs this program again in one of its child modes.
std::string runChild(const std::vector<std::string>& args, long* peakKiB = nullptr) {
    return runProcess("/proc/self/exe", args, peakKiB);
}

// The `wedding` program itself plays the story headless (a first launch each time); game seconds over wall seconds.
double programStorySpeed(const fs::path& scratch, double& gameSec, double& wallMs) {
    std::vector<double> speeds, walls;
    for (int i = 0; i < 3; ++i) {
        fs::path dir = scratch / ("program-" + std::to_string(i));
        fs::create_directories(dir);
        auto t0 = clock_type::now();
        runProcess(WEDDING_BINARY, {"--headless", "--autoplay", "--seed", "4", "--data-dir", (dir / "data").string(),
                                    "--trace", (dir / "trace.jsonl").string()});
        double wall = std::chrono::duration<double>(clock_type::now() - t0).count();
        // The game time the run ended at: the trace's last line.
        std::FILE* f = std::fopen((dir / "trace.jsonl").c_str(), "r");
        char line[512];
        double t = 0;
        while (f && std::fgets(line, sizeof line, f)) std::sscanf(line, "{\"t\":%lf", &t);
        if (f) std::fclose(f);
        gameSec = t;
        speeds.push_back(t / wall);
        walls.push_back(wall * 1000);
    }
    wallMs = bench::medianOf(walls);
    return bench::medianOf(speeds);
}

// The steps of the start-up, in order; the child prints when each ended.
const std::vector<std::string> kStartUpSteps = {"main", "settings", "display", "launch", "frame"};

// Child: start the game the way `wedding` does and print when each step ended, the last when its
// first frame is on screen ("frame NS").
int startUpChild(const std::string& dataDir) {
    auto said = [](const char* step) { std::printf("%s %lld\n", step, nowNs()); };
    said("main");
    auto& files = engine::FileUtils::instance();
    files.setAssetRoots({assetRoot()});
    files.setWritablePath(dataDir);
    engine::SettingsStore::instance().open(files.writablePath() + "settings.db");
    engine::HostBridge::instance().setBackend(std::make_unique<engine::DesktopHost>());
    engine::AudioEngine::instance().setBackend(std::make_unique<engine::RecordingBackend>());
    said("settings");
    auto display = engine::Display::createOffscreen(960, 640);
    if (!display) return 1;
    auto renderer = std::make_unique<engine::Renderer>(*display);
    said("display");
    weddingMain();
    engine::Application* app = engine::Application::instance();
    engine::SurfaceAttrs attrs;
    app->initSurfaceAttrs(attrs);
    app->applicationDidFinishLaunching();
    said("launch");
    renderer->renderFrame();
    Uint32 px;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(display->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
    said("frame");
    std::fflush(stdout);
    engine::Director::instance().reset();
    renderer.reset();
    engine::SettingsStore::instance().close();
    return 0;
}

int memoryChild(const std::string& what, const std::string& dataDir, int trips) {
    // Sounds are decoded and mixed as in a window, on a device nobody hears.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // "peak-software": the same on SDL's software renderer, no GL driver in the process (slow: by hand).
    auto display = what == "peak-software" ? engine::Display::createSoftware(960, 640)
                                           : engine::Display::createOffscreen(960, 640);
    if (!display) return 1;
    if (what == "peak" || what == "peak-software") {
        long peakPrivate = 0;
        double played = bench::playStoryDrawn(*display, assetRoot(), dataDir, peakPrivate);
        std::printf("played %.1f peak %ld private %ld\n", played, bench::peakResidentKiB(), peakPrivate);
    } else {
        bench::RoundTrips r = bench::runRoundTrips(*display, assetRoot(), dataDir, trips);
        std::printf("first %ld last %ld raw %ld %ld button %d fallback %d listeners %zu %zu textures %zu %zu\n",
                    r.afterFirstKiB, r.afterLastKiB, r.rawFirstKiB, r.rawLastKiB, r.homeByButton, r.homeByFallback, r.listenersFirst, r.listenersLast,
                    r.texturesFirst, r.texturesLast);
    }
    return 0;
}

double storySpeed(const std::string& dataDir, double& gameSec, double& wallMs) {
    std::vector<double> speeds, walls;
    for (int i = 0; i < 3; ++i) {
        auto t0 = clock_type::now();
        bench::launchGame(assetRoot(), dataDir);
        bench::StoryAutoplay story;
        while (story.step()) {
        }
        double wall = std::chrono::duration<double>(clock_type::now() - t0).count();
        gameSec = engine::Director::instance().gameTime();
        speeds.push_back(gameSec / wall);
        walls.push_back(wall * 1000);
        engine::Director::instance().reset();
    }
    wallMs = bench::medianOf(walls);
    return bench::medianOf(speeds);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--rounds")) o.rounds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--window")) o.window = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--trips")) o.trips = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--startups")) o.startups = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--shots")) o.shotsDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--only")) o.only = argv[i + 1];
        else std::fprintf(stderr, "story_bench: unknown option %s\n", argv[i]);
    }
    return o;
}

const char* mark(bool ok) { return ok ? "" : "  MISSED"; }

}  // namespace

int main(int argc, char** argv) {
    // The game's log lines are not the bench's output.
    engine::setLogQuiet(true);
    fs::path scratch = fs::temp_directory_path() / ("story_bench-" + std::to_string(getpid()));
    if (argc >= 3 && !std::strcmp(argv[1], "--child")) {
        wedding::limitAllocatorArenas();  // as the program does
        fs::path data = scratch / "data";
        fs::create_directories(data);
        int code = !std::strcmp(argv[2], "startup")
                       ? startUpChild(data.string())
                       : memoryChild(argv[2], data.string(), argc > 3 ? std::atoi(argv[3]) : 50);
        fs::remove_all(scratch);
        return code;
    }
    Options opt = parse(argc, argv);
    fs::create_directories(scratch / "data");
    const std::string data = (scratch / "data").string();
    const std::string root = assetRoot();
    if (!opt.shotsDir.empty()) fs::create_directories(opt.shotsDir);

    // Start-up first, while nothing else of this run has warmed anything.
    std::vector<double> startUps;
    std::map<std::string, std::vector<double>> stepMs;  // each step's own share
    for (int i = 0; opt.only.empty() && i < opt.startups; ++i) {
        long long t0 = nowNs();
        std::istringstream said(runChild({"--child", "startup"}));
        std::map<std::string, long long> at;
        std::string step;
        for (long long ns; said >> step >> ns;) at[step] = ns;
        if (at.size() != kStartUpSteps.size()) continue;
        startUps.push_back((at["frame"] - t0) / 1e6);
        long long before = t0;
        for (const std::string& name : kStartUpSteps) {
            stepMs[name].push_back((at[name] - before) / 1e6);
            before = at[name];
        }
    }

    auto display = engine::Display::createOffscreen(960, 640);
    if (!display) {
        std::fprintf(stderr, "story_bench: no offscreen surface\n");
        return 1;
    }
    std::fprintf(stderr, "story_bench: surveying the story...\n");
    auto busiest = bench::surveyStory(root, data);
    std::map<std::string, bench::FrameCost> frames;
    std::map<std::string, bench::BuildCost> builds;
    for (const std::string& screen : kScreens) {
        if (!busiest.count(screen) || (!opt.only.empty() && screen != opt.only)) continue;
        std::fprintf(stderr, "story_bench: %s...\n", screen.c_str());
        frames[screen] = bench::measureFrames(*display, root, data, screen, busiest[screen], opt.rounds, opt.window,
                                              opt.shotsDir);
        builds[screen] = bench::measureBuild(*display, root, data, screen, busiest[screen].over, opt.rounds);
    }
    if (!opt.only.empty()) {
        const bench::FrameCost& f = frames[opt.only];
        const bench::BuildCost& b = builds[opt.only];
        std::printf("%s: frame %.3f ms, bare %.3f ms; build %.2f ms, bare %.2f ms\n", opt.only.c_str(), f.engineMs,
                    f.bareMs, b.engineMs, b.bareMs);
        display.reset();
        fs::remove_all(scratch);
        return 0;
    }
    double storyGameSec = 0, storyWallMs = 0, programGameSec = 0, programWallMs = 0;
    double inProcess = storySpeed(data, storyGameSec, storyWallMs);
    double speed = programStorySpeed(scratch, programGameSec, programWallMs);
    display.reset();

    std::fprintf(stderr, "story_bench: memory (two child processes)...\n");
    long peakKiB = 0;
    double played = 0;
    std::string peakText = runChild({"--child", "peak"}, &peakKiB);
    long peakPrivateKiB = 0, childPeakKiB = 0;
    std::sscanf(peakText.c_str(), "played %lf peak %ld private %ld", &played, &childPeakKiB, &peakPrivateKiB);
    long first = 0, last = 0, rawFirst = 0, rawLast = 0, listeners0 = 0, listeners1 = 0, textures0 = 0, textures1 = 0;
    int byButton = 0, byFallback = 0;
    std::string tripText = runChild({"--child", "trips", std::to_string(opt.trips)});
    std::sscanf(tripText.c_str(), "first %ld last %ld raw %ld %ld button %d fallback %d listeners %ld %ld textures %ld %ld",
                &first, &last, &rawFirst, &rawLast, &byButton, &byFallback, &listeners0, &listeners1, &textures0, &textures1);
    fs::remove_all(scratch);

    bool allMet = true;
    std::printf("\nScreens at 960x640 on the %s renderer (offscreen), median of %d rounds\n\n",
                "accelerated", opt.rounds);
    std::printf("%-34s %16s | %9s %9s %6s %6s | %9s %9s %6s %9s\n", "screen", "busiest moment", "frame ms", "bare ms",
                "ratio", "calls", "build ms", "bare ms", "ratio", "pics/files");
    for (const std::string& screen : kScreens) {
        if (!frames.count(screen)) {
            std::printf("%-34s not reached by the autoplay\n", screen.c_str());
            allMet = false;
            continue;
        }
        const bench::BusiestMoment& m = busiest[screen];
        const bench::FrameCost& f = frames[screen];
        const bench::BuildCost& b = builds[screen];
        double fr = f.bareMs > 0 ? f.engineMs / f.bareMs : 0, br = b.bareMs > 0 ? b.engineMs / b.bareMs : 0;
        std::string name = screen == "LevelUp" ? "LevelUp (over " + m.over + ")" : screen;
        char moment[32];
        std::snprintf(moment, sizeof moment, "%.1f s, %d q", m.gameSec, m.quads);
        std::printf("%-34s %16s | %9.3f %9.3f %6.2f %6d | %9.2f %9.2f %6.2f %5d/%-3d%s%s\n", name.c_str(), moment,
                    f.engineMs, f.bareMs, fr, f.drawCalls, b.engineMs, b.bareMs, br, b.pictures, b.files,
                    mark(fr <= kFrameRatioGoal), mark(br <= kBuildRatioGoal));
        allMet = allMet && fr <= kFrameRatioGoal && br <= kBuildRatioGoal;
    }
    double startUpMs = bench::medianOf(startUps);
    double peakMiB = peakKiB / 1024.0, growthMiB = (last - first) / 1024.0;
    std::printf("\nThe whole story\n");
    std::printf("  headless, no drawing: `wedding --headless --autoplay` plays %.0f s of game in %.0f ms = %.0fx real"
                " time (goal >= %.0fx)%s\n",
                programGameSec, programWallMs, speed, kStorySpeedGoal, mark(speed >= kStorySpeedGoal));
    std::printf("    (the story alone in this process, no start-up and the settings in memory: %.0f s in %.0f ms = %.0fx)\n",
                storyGameSec, storyWallMs, inProcess);
    std::printf("  start-up to the first frame: %.1f ms, median of %zu processes (goal <= %.0f ms)%s\n", startUpMs,
                startUps.size(), kStartUpGoalMs, mark(startUpMs > 0 && startUpMs <= kStartUpGoalMs));
    std::printf("    medians: to main() %.1f ms (loading the libraries), settings store and host %.1f, display and"
                " renderer %.1f, launch (the main menu built) %.1f, its first frame drawn %.1f\n",
                bench::medianOf(stepMs["main"]), bench::medianOf(stepMs["settings"]), bench::medianOf(stepMs["display"]),
                bench::medianOf(stepMs["launch"]), bench::medianOf(stepMs["frame"]));
    std::printf("  peak resident: %.1f MiB, the story played with every frame drawn and its sounds mixed (%.0f s)"
                " (goal <= %.0f MiB)%s\n",
                peakMiB, played, kPeakGoalMiB, mark(peakKiB > 0 && peakMiB <= kPeakGoalMiB));
    std::printf("    of which the process's own (not shared libraries' pages) at most %.1f MiB\n",
                peakPrivateKiB / 1024.0);
    std::printf("  growth over %d round trips main menu <-> each level: %+.2f MiB (%.1f -> %.1f MiB after the first and"
                " the last; goal <= %.0f MiB)%s\n",
                opt.trips, growthMiB, first / 1024.0, last / 1024.0, kGrowthGoalMiB,
                mark(first > 0 && growthMiB <= kGrowthGoalMiB));
    std::printf("    before handing the allocator's free memory back: %+.2f MiB (%.1f -> %.1f MiB)\n",
                (rawLast - rawFirst) / 1024.0, rawFirst / 1024.0, rawLast / 1024.0);
    std::printf("    left by the home button %d times, by the fallback %d; listeners %ld -> %ld, cached pictures %ld -> %ld\n",
                byButton, byFallback, listeners0, listeners1, textures0, textures1);
    allMet = allMet && speed >= kStorySpeedGoal && startUpMs > 0 && startUpMs <= kStartUpGoalMs && peakKiB > 0 &&
             peakMiB <= kPeakGoalMiB && first > 0 && growthMiB <= kGrowthGoalMiB;
    std::printf("\ngoals: %s\n", allMet ? "all met" : "some MISSED (marked above)");
    return 0;
}
