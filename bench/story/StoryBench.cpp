// story_bench: the game against floors measured in the same run. One run
// prints one table: for each screen (the main menu, the five levels, the
// level-complete popup over its level) the frame cost at its busiest moment and
// the scene build time, next to bare-library yardsticks; then the `wedding`
// program as a player meets it (a window, sound on: start-up with a warm and an
// empty shader cache, the CPU an idle screen takes) next to bare_sdl; then the
// whole story: headless speed with and without photos, memory (the game's own
// peak, the peak under GL, the growth over round trips). Every figure is given
// as measured / floor with both values, and each row says what its floor is.
// Times are medians of rounds taken in turn; memory is measured in child
// processes of its own. The window rows need a display (./benchmark starts
// Xvfb when there is none).
//
//   story_bench [--rounds R] [--window FRAMES] [--trips N] [--startups N] [--idle S] [--idle-rounds N]
//               [--shots DIR] [--only SCREEN]
//
// --shots writes each screen's busiest frame drawn both ways, to see they match;
// --only measures one screen's row and nothing else (to profile it).

#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/run/DataFolders.h"
#include "app/run/Program.h"
#include "bench/FrameTimer.h"
#include "bench/story/SceneBuild.h"
#include "bench/story/ScreenFrames.h"
#include "bench/story/StoryGame.h"
#include "bench/story/StoryMemory.h"
#include "bench/story/WindowRuns.h"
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
    int startups = 5;  // window launches per cache state and side
    double idleSec = 10;
    int idleRounds = 3;  // turns of game and bare loop per idle screen
    std::string shotsDir;
    std::string only;  // one screen's rows and nothing else (profiling)
};

// The goals the table is held to.
constexpr double kFrameRatioGoal = 1.3, kBuildRatioGoal = 1.5, kStorySpeedGoal = 500;
constexpr double kStartUpRatioGoal = 0.8, kIdleRatioGoal = 1.1, kOwnMemoryGoalMiB = 64, kGrowthGoalKiBPerTrip = 16;

const std::vector<std::string> kScreens = {"MainMenu",
                                           "GamePlaySceneShopping",
                                           "GamePlaySceneBreakfast",
                                           "GamePlaySceneDecoration",
                                           "GamePlaySceneMakeUp",
                                           "GamePlaySceneWedding",
                                           "LevelUp"};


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

// Child: the story headless in a fresh process as `wedding --headless --autoplay` plays it, but with no
// renderer: the photos are never taken (no GL brought up, no frames drawn, no PNGs written).
int storyChild(const std::string& dataDir) {
    bench::launchGame(assetRoot(), dataDir);
    bench::StoryAutoplay story;
    while (story.step()) {
    }
    std::printf("played %.3f\n", engine::Director::instance().gameTime());
    engine::Director::instance().reset();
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
        bench::ResidentSplit split;
        double played = bench::playStoryDrawn(*display, assetRoot(), dataDir, peakPrivate, split);
        std::printf("played %.1f peak %ld private %ld anon %ld file %ld\n", played, bench::peakResidentKiB(), peakPrivate,
                    split.anonKiB, split.fileKiB);
    } else {
        bench::RoundTrips r = bench::runRoundTrips(*display, assetRoot(), dataDir, trips);
        std::printf("first %ld last %ld raw %ld %ld button %d fallback %d listeners %zu %zu textures %zu %zu "
                    "trend %.3f allocated %ld %ld\n",
                    r.afterFirstKiB, r.afterLastKiB, r.rawFirstKiB, r.rawLastKiB, r.homeByButton, r.homeByFallback,
                    r.listenersFirst, r.listenersLast, r.texturesFirst, r.texturesLast,
                    bench::trendPerTrip(r.allocatedKiB), r.allocatedKiB.empty() ? 0 : r.allocatedKiB.front(),
                    r.allocatedKiB.empty() ? 0 : r.allocatedKiB.back());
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
        else if (!std::strcmp(argv[i], "--idle")) o.idleSec = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--idle-rounds")) o.idleRounds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--shots")) o.shotsDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--only")) o.only = argv[i + 1];
        else std::fprintf(stderr, "story_bench: unknown option %s\n", argv[i]);
    }
    return o;
}

const char* mark(bool ok) { return ok ? "" : "  MISSED"; }

// One row of the table: a figure, its floor, their ratio, the goal, and how the floor is built.
void row(const char* figure, const std::string& measured, const std::string& floor, double ratio, const std::string& goal,
         bool met, const std::string& how) {
    std::printf("%-44s %16s %16s %7.2f  %-10s%-8s %s\n", figure, measured.c_str(), floor.c_str(), ratio, goal.c_str(),
                met ? "" : "MISSED", how.c_str());
}

[[gnu::format(printf, 1, 2)]] std::string fmt(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

struct WindowFigures {
    bool ran = false;
    bench::StartUp warm, cold;
    bench::IdleCpu menu, level;
    int menuPictures = 0, levelPictures = 0;
};

// The `wedding` program in a window against bare_sdl, both showing the same frames.
WindowFigures measureWindow(const Options& opt, const fs::path& scratch, const std::string& root) {
    WindowFigures w;
    if (!std::getenv("DISPLAY")) return w;
    fs::path dir = scratch / "window";
    fs::create_directories(dir / "data");
    const std::string data = (dir / "data").string(), music = root + "/sounds/bg.mp3";
    const std::string firstFrame = (dir / "menu-first.frame").string();
    const std::string menuFrame = (dir / "menu.frame").string(), levelFrame = (dir / "level.frame").string();
    // The start-up draws the main menu's first frame; the idle screens draw what they show 5 s in.
    w.menuPictures = bench::writeFrameFile(root, data, "MainMenu", 0, firstFrame);
    bench::writeFrameFile(root, data, "MainMenu", 5, menuFrame);
    w.levelPictures = bench::writeFrameFile(root, data, "GamePlaySceneShopping", 5, levelFrame);
    if (!w.menuPictures || !w.levelPictures) return w;
    std::fprintf(stderr, "story_bench: start-up in a window, warm and empty shader cache...\n");
    w.warm = bench::measureStartUp(dir.string(), firstFrame, music, true, opt.startups);
    w.cold = bench::measureStartUp(dir.string(), firstFrame, music, false, opt.startups);
    std::fprintf(stderr, "story_bench: idle screens in a window (%d turns of %.0f s each side)...\n", opt.idleRounds,
                 opt.idleSec);
    w.menu = bench::measureIdle(dir.string(), menuFrame, music, 0, opt.idleSec, opt.idleRounds);
    w.level = bench::measureIdle(dir.string(), levelFrame, music, 1, opt.idleSec, opt.idleRounds);
    w.ran = !w.warm.gameMs.empty() && !w.cold.gameMs.empty();
    return w;
}

// The window's rows of the table; true when their goals are met.
bool printWindowRows(const WindowFigures& win, const Options& opt) {
    bool allMet = true;
    if (win.ran) {
        std::printf("-- the `wedding` program in a window (DISPLAY %s), sound on SDL's dummy device on both sides,"
                    " Mesa's shader cache in a folder of the bench; medians of %d launches each, taken in turn\n",
                    std::getenv("DISPLAY"), opt.startups);
        auto startRow = [&](const char* figure, const bench::StartUp& s, const char* cache) {
            double g = bench::medianOf(s.gameMs), b = bench::medianOf(s.bareMs), r = b > 0 ? g / b : 0;
            bool met = r > 0 && r <= kStartUpRatioGoal;
            allMet = allMet && met;
            row(figure, fmt("%.1f ms", g), fmt("%.1f ms", b), r, fmt("<= %.1f", kStartUpRatioGoal), met,
                fmt("bare_sdl: window, music, the menu's %d pictures, one frame; ", win.menuPictures) + cache);
            // Where the time goes: each step's end, medians, from the start of the process.
            auto steps = [](const std::map<std::string, std::vector<double>>& at, std::vector<const char*> order) {
                std::string text;
                for (const char* name : order)
                    if (at.count(name)) text += std::string(" ") + name + fmt(" %.1f", bench::medianOf(at.at(name)));
                return text;
            };
            std::printf("%-44s game (ms from exec):%s\n", "", steps(s.gameSteps, {"main", "engine", "prepared", "display", "presented"}).c_str());
            std::printf("%-44s bare (ms from exec):%s\n", "", steps(s.bareSteps, {"main", "sdl", "window", "display", "music", "decoded", "uploaded", "presented"}).c_str());
        };
        startRow("start-up to the first frame, warm cache", win.warm, "a second launch");
        startRow("start-up to the first frame, empty cache", win.cold, "a first-ever launch, fresh cache and data");
        auto idleRow = [&](const char* figure, const bench::IdleCpu& c, int pictures) {
            double r = c.bareCpuPercent > 0 ? c.gameCpuPercent / c.bareCpuPercent : 0;
            bool met = r > 0 && r <= kIdleRatioGoal;
            allMet = allMet && met;
            row(figure, fmt("%.1f%% of a core", c.gameCpuPercent), fmt("%.1f%%", c.bareCpuPercent), r,
                fmt("<= %.1f", kIdleRatioGoal), met,
                fmt("bare_sdl drawing the screen's frame at 5 s (%d pictures) as often as the game presented: ",
                    pictures) +
                    fmt("%.1f a second; medians of %d turns", c.gamePresentsPerSec, c.rounds));
        };
        idleRow("idle main menu, CPU of the process over 10 s", win.menu, win.menuPictures);
        idleRow("idle level 1, CPU of the process over 10 s", win.level, win.levelPictures);
    } else {
        std::printf("-- the window rows need a display: run ./benchmark, or set DISPLAY\n");
        allMet = false;
    }
    return allMet;
}

}  // namespace

int main(int argc, char** argv) {
    // The game's log lines are not the bench's output.
    engine::setLogQuiet(true);
    fs::path scratch = fs::temp_directory_path() / ("story_bench-" + std::to_string(getpid()));
    if (argc >= 5 && !std::strcmp(argv[1], "--write-frame")) {  // SCREEN SECONDS PATH: bare_sdl's input, by hand
        fs::create_directories(scratch / "data");
        int pictures = bench::writeFrameFile(assetRoot(), (scratch / "data").string(), argv[2], std::atof(argv[3]), argv[4]);
        fs::remove_all(scratch);
        return pictures > 0 ? 0 : 1;
    }
    if (argc >= 3 && !std::strcmp(argv[1], "--child")) {
        wedding::limitAllocatorArenas();  // as the program does
        fs::path data = scratch / "data";
        fs::create_directories(data);
        int code = !std::strcmp(argv[2], "story")
                       ? storyChild(data.string())
                       : memoryChild(argv[2], data.string(), argc > 3 ? std::atoi(argv[3]) : 50);
        fs::remove_all(scratch);
        return code;
    }
    Options opt = parse(argc, argv);
    fs::create_directories(scratch / "data");
    const std::string data = (scratch / "data").string();
    const std::string root = assetRoot();
    if (!opt.shotsDir.empty()) fs::create_directories(opt.shotsDir);

    // The window first, while nothing else of this run has warmed anything.
    WindowFigures win;
    if (opt.only.empty() || opt.only == "window") win = measureWindow(opt, scratch, root);
    if (opt.only == "window") {
        std::printf("\n%-44s %16s %16s %7s  %-10s%-8s %s\n", "figure", "measured", "floor", "ratio", "goal", "",
                    "the floor");
        printWindowRows(win, opt);
        fs::remove_all(scratch);
        return 0;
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
        std::printf("%s: frame %.3f ms, bare %.3f ms; build %.2f ms, bare %.2f ms (one thread: %.2f, %.2f)\n",
                    opt.only.c_str(), f.engineMs, f.bareMs, b.engineMs, b.bareMs, b.engine1Ms, b.bare1Ms);
        display.reset();
        fs::remove_all(scratch);
        return 0;
    }
    double storyGameSec = 0, storyWallMs = 0, programGameSec = 0, programWallMs = 0;
    double inProcess = storySpeed(data, storyGameSec, storyWallMs);
    double speed = programStorySpeed(scratch, programGameSec, programWallMs);
    display.reset();
    // The same story in a fresh process without photos.
    std::vector<double> noPhotoWalls;
    double noPhotoGameSec = 0;
    for (int i = 0; i < 3; ++i) {
        auto t0 = clock_type::now();
        std::string said = runChild({"--child", "story"});
        noPhotoWalls.push_back(std::chrono::duration<double, std::milli>(clock_type::now() - t0).count());
        std::sscanf(said.c_str(), "played %lf", &noPhotoGameSec);
    }
    double noPhotoMs = bench::medianOf(noPhotoWalls);

    std::fprintf(stderr, "story_bench: memory (three child processes)...\n");
    long peakKiB = 0, softKiB = 0;
    double played = 0, softPlayed = 0;
    // The peaks the children saw themselves (a forked child's rusage would count the bench's pages).
    std::string peakText = runChild({"--child", "peak"});
    long peakPrivateKiB = 0, softPrivateKiB = 0, softAnon = 0, softFile = 0, glAnon = 0, glFile = 0;
    std::sscanf(peakText.c_str(), "played %lf peak %ld private %ld anon %ld file %ld", &played, &peakKiB,
                &peakPrivateKiB, &glAnon, &glFile);
    std::string softText = runChild({"--child", "peak-software"});
    std::sscanf(softText.c_str(), "played %lf peak %ld private %ld anon %ld file %ld", &softPlayed, &softKiB,
                &softPrivateKiB, &softAnon, &softFile);
    long first = 0, last = 0, rawFirst = 0, rawLast = 0, listeners0 = 0, listeners1 = 0, textures0 = 0, textures1 = 0;
    long alloc0 = 0, alloc1 = 0;
    double trend = 0;
    int byButton = 0, byFallback = 0;
    std::string tripText = runChild({"--child", "trips", std::to_string(opt.trips)});
    std::sscanf(tripText.c_str(),
                "first %ld last %ld raw %ld %ld button %d fallback %d listeners %ld %ld textures %ld %ld trend %lf "
                "allocated %ld %ld",
                &first, &last, &rawFirst, &rawLast, &byButton, &byFallback, &listeners0, &listeners1, &textures0,
                &textures1, &trend, &alloc0, &alloc1);
    fs::remove_all(scratch);

    bool allMet = true;
    std::printf("\nScreens at 960x640 on the accelerated renderer (offscreen), median of %d rounds taken in turn."
                " Frame: the engine's frame at the screen's busiest moment / the same quads drawn with bare"
                " SDL_RenderGeometry. Build: creating the screen to its first frame / IMG_Load of the same pictures,"
                " the same files read and parsed, the frame drawn bare; decoding on %u threads on both sides, and on"
                " one thread on both sides.\n\n",
                opt.rounds, builds.empty() ? 0u : builds.begin()->second.threads);
    std::printf("%-34s %16s | %8s %8s %5s %5s | %8s %8s %5s | %8s %8s %5s | %9s\n", "screen", "busiest moment",
                "frame ms", "bare ms", "ratio", "calls", "build ms", "bare ms", "ratio", "1 thread", "bare ms", "ratio",
                "pics/files");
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
        double br1 = b.bare1Ms > 0 ? b.engine1Ms / b.bare1Ms : 0;
        std::string name = screen == "LevelUp" ? "LevelUp (over " + m.over + ")" : screen;
        char moment[32];
        std::snprintf(moment, sizeof moment, "%.1f s, %d q", m.gameSec, m.quads);
        std::printf("%-34s %16s | %8.3f %8.3f %5.2f %5d | %8.2f %8.2f %5.2f | %8.2f %8.2f %5.2f | %5d/%-3d%s%s\n",
                    name.c_str(), moment, f.engineMs, f.bareMs, fr, f.drawCalls, b.engineMs, b.bareMs, br, b.engine1Ms,
                    b.bare1Ms, br1, b.pictures, b.files, mark(fr <= kFrameRatioGoal),
                    mark(br <= kBuildRatioGoal && br1 <= kBuildRatioGoal));
        allMet = allMet && fr <= kFrameRatioGoal && br <= kBuildRatioGoal && br1 <= kBuildRatioGoal;
    }
    std::printf("goals: frame ratio <= %.1f, build ratios <= %.1f\n", kFrameRatioGoal, kBuildRatioGoal);

    std::printf("\n%-44s %16s %16s %7s  %-10s%-8s %s\n", "figure", "measured", "floor", "ratio", "goal", "", "the floor");
    allMet = printWindowRows(win, opt) && allMet;
    std::printf("-- the whole story, headless (`wedding --headless --autoplay`, a first launch each time, median of 3)\n");
    double xWithout = noPhotoMs > 0 ? noPhotoGameSec / (noPhotoMs / 1000) : 0;
    row("the story without photos (a fresh process)", fmt("%.0f ms", noPhotoMs), fmt("%.0f ms", storyWallMs),
        storyWallMs > 0 ? noPhotoMs / storyWallMs : 0, fmt(">= %.0fx", kStorySpeedGoal), xWithout >= kStorySpeedGoal,
        fmt("%.0fx real time: start-up and story as the program plays them, no renderer; ", xWithout) +
            fmt("floor: the story alone in the bench's process (no start-up, settings in memory: %.0fx)", inProcess));
    row("the story with its 3 photos (the program)", fmt("%.0f ms", programWallMs), fmt("%.0f ms", noPhotoMs),
        noPhotoMs > 0 ? programWallMs / noPhotoMs : 0, fmt(">= %.0fx", kStorySpeedGoal), speed >= kStorySpeedGoal,
        fmt("%.0f s of game, ", programGameSec) + fmt("%.0fx real time: the photos bring up GL, draw 3 frames and", speed) +
            " write 3 PNGs; floor: the row above");
    allMet = allMet && speed >= kStorySpeedGoal && xWithout >= kStorySpeedGoal;
    std::printf("-- memory, the story played with every frame drawn and its sounds mixed (SDL's dummy device)\n");
    double ownMiB = softKiB / 1024.0;
    bool ownMet = softKiB > 0 && ownMiB <= kOwnMemoryGoalMiB;
    row("the game's own peak (no GL driver)", fmt("%.1f MiB", ownMiB), fmt("%.0f MiB", kOwnMemoryGoalMiB),
        ownMiB / kOwnMemoryGoalMiB, fmt("<= %.0f MiB", kOwnMemoryGoalMiB), ownMet,
        fmt("peak resident (VmHWM) on SDL's software renderer, %.0f s played; the most between frames ", softPlayed) +
            fmt("%.1f MiB: ", (softAnon + softFile) / 1024.0) + fmt("%.1f MiB heap (pictures, sounds, the game) ", softAnon / 1024.0) +
            fmt("and %.1f MiB libraries' pages; the floor is the goal", softFile / 1024.0));
    row("peak resident under GL (Mesa llvmpipe)", fmt("%.1f MiB", peakKiB / 1024.0), fmt("%.1f MiB", ownMiB),
        ownMiB > 0 ? peakKiB / 1024.0 / ownMiB : 0, "", true,
        fmt("the most between frames: %.1f MiB heap (with Mesa's textures and its compiler's) ", glAnon / 1024.0) +
            fmt("and %.1f MiB libraries' pages (LLVM's); the floor is the game's own peak above", glFile / 1024.0));
    bool growthMet = first > 0 && trend <= kGrowthGoalKiBPerTrip;
    row("growth: allocated bytes per round trip", fmt("%+.1f KiB", trend), "0 KiB", 0, fmt("<= %.0f KiB", kGrowthGoalKiBPerTrip),
        growthMet,
        fmt("the allocator's bytes in use (mallinfo2) after each of %d trips main menu <-> each level, ", opt.trips) +
            fmt("least-squares trend from trip 2; %.1f -> ", alloc0 / 1024.0) + fmt("%.1f MiB", alloc1 / 1024.0));
    std::printf("%-44s %16s %16s %7s  %-18s %s\n", "  for reference: resident after trips 1, N",
                fmt("%.1f MiB", last / 1024.0).c_str(), fmt("%.1f MiB", first / 1024.0).c_str(), "", "",
                (fmt("free memory handed back first (malloc_trim); before: %.1f -> ", rawFirst / 1024.0) +
                 fmt("%.1f MiB; ", rawLast / 1024.0) + fmt("home button %d times, ", byButton) +
                 fmt("fallback %d; ", byFallback) + fmt("listeners %ld -> ", listeners0) +
                 fmt("%ld, ", listeners1) + fmt("cached pictures %ld -> ", textures0) + fmt("%ld", textures1))
                    .c_str());
    allMet = allMet && ownMet && growthMet;
    std::printf("\ngoals: %s\n", allMet ? "all met" : "some MISSED (marked above)");
    return 0;
}
