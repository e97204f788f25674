#include "app/run/Program.h"

#include <SDL.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/AutoplayStory.h"
#include "app/input/Monkey.h"
#include "app/input/Pointer.h"
#include "app/input/Recorder.h"
#include "app/input/ScriptFile.h"
#include "app/input/ScriptPlayer.h"
#include "app/run/BrowserLoop.h"
#include "app/run/DemoScene.h"
#include "app/run/StartUpSteps.h"
#include "app/run/StopRequests.h"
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
#include "engine/host/DesktopHost.h"
#include "engine/host/HostBridge.h"
#include "engine/host/WebHost.h"
#ifdef WEDDING_HAVE_JNI  // built when a JDK was found
#include "engine/host/jni/JavaVm.h"
#include "engine/host/jni/JniHost.h"
#endif
#include "engine/input/EventDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/net/InFlight.h"
#include "engine/render/Capture.h"
#include "engine/render/Display.h"
#include "engine/render/Predecode.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "promotion/FeedAddresses.h"
#include "shell/AppDelegate.h"
#include "shell/Screens.h"

namespace wedding {

namespace fs = std::filesystem;
using engine::Director;

namespace {

bool looksLikeAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "sounds", ec) || fs::is_directory(dir / "scenes", ec);
}

fs::path programDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

// Sets up everything the game needs that is not the game.
struct Session {
    const Options options;  // a copy: in the browser the run outlives main()
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Renderer> renderer;
    ScriptPlayer player;
    std::unique_ptr<Recorder> recorder;  // --record
    std::unique_ptr<Monkey> monkey;      // --monkey: plays instead of the script
    std::unique_ptr<Autoplay> autoplay;  // --autoplay: feeds the player the story's plans
    std::optional<Story> story;          // the plans the autoplay and the monkey play from
    bool hasScript = false;
    std::string lastScreen;
    engine::Scene* lastScene = nullptr;
    double nextShotSec = 0;
    int shotNumber = 0;

    explicit Session(const Options& o) : options(o) {}

    // Input from the window, recorded when asked, then given to the game.
    void record(ScriptOp op, engine::Vec2 point = {}) {
        if (!recorder) return;
        ScriptCommand c{};
        c.op = op;
        c.a.x = point.x;
        c.a.y = point.y;
        recorder->input(c);
    }

    // After each stepped frame: the script player and the recorder count it.
    void frameStepped() {
        player.afterFrame();
        if (monkey) monkey->afterFrame();
        if (recorder) recorder->afterFrame();
    }

    // The input due before the next frame, from the monkey or the script; false when none is owed.
    bool inputBeforeFrame(double frameSec) {
        if (monkey) return monkey->beforeFrame(frameSec);
        if (autoplay) return autoplay->beforeFrame(frameSec, Director::instance().gameTime());
        return player.beforeFrame(frameSec);
    }

    // The offscreen surface of a headless run, made when a frame is first needed.
    engine::Renderer* headlessRenderer() {
        if (!renderer) {
            display = engine::Display::createOffscreen(960, 640);
            if (!display) return nullptr;
            renderer = std::make_unique<engine::Renderer>(*display);
            renderer->setWaitForCaptures(true);
        }
        return renderer.get();
    }

    // Shots are named after the screen they show, so a folder of them reads like the story.
    void writeShot() {
        if (options.shotsDir.empty()) return;
        char number[16];
        std::snprintf(number, sizeof number, "shot-%04d", shotNumber++);
        std::string name = std::string(number) + (lastScreen.empty() ? "" : "-" + lastScreen) + ".png";
        engine::saveFrame((fs::path(options.shotsDir) / name).string());
    }

    // Called after each frame: follows scene changes (autoplay plans, shots).
    void afterFrame(bool headless) {
        Director& director = Director::instance();
        engine::Scene* scene = director.runningScene();
        bool sceneChanged = scene && scene != lastScene;
        bool wantShot = false;
        // Signals of the frame first: the stage a change of screen ends is done before the next begins.
        if (autoplay) autoplay->afterFrame(director.gameTime());
        if (sceneChanged) {
            lastScene = scene;
            lastScreen = scene->screenName();
            if (autoplay) autoplay->sceneEntered(lastScreen, director.gameTime());
            wantShot = true;
        }
        if (!options.shotsDir.empty() && options.shotEverySec > 0 && director.gameTime() + 1e-9 >= nextShotSec) {
            nextShotSec += options.shotEverySec;
            wantShot = true;
        }
        if (wantShot) writeShot();
        if (headless && (engine::capturePending() || engine::capturesInFlight())) {
            if (auto* r = headlessRenderer()) r->renderFrame();
        }
    }
};

// The desktop host, or with --java-host a JVM in this process called over JNI.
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
#ifdef __EMSCRIPTEN__
    bridge.setBackend(std::make_unique<engine::WebHost>());
#else
    bridge.setBackend(std::make_unique<engine::DesktopHost>());
#endif
}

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

// The writable folder and the settings store in it, and the promotion feed's addresses (empty
// options leave the store's in charge).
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

void launch(const Options& o) {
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
    engine::trace::emit("exit", {{"code", code}});
    engine::HttpClient::instance().shutdown();
    engine::AudioEngine::instance().setBackend(nullptr);
    engine::HostBridge::instance().setBackend(nullptr);  // while a Java VM is still there
    engine::SettingsStore::instance().close();
    engine::trace::closeFile();
}

// Why a run must stop now, if it must: a status, or -1 to go on.
int stopStatus(Session& s, long long framesRun) {
    if (int status = stopRequested(s.options.traceFile); status >= 0) return status;
    Director& director = Director::instance();
    // The monkey opens the game again when it quits.
    if (s.monkey) s.monkey->relaunchIfEnded();
    if (engine::strictMissHappened()) {
        std::fprintf(stderr, "strict assets: missing %s\n", engine::firstStrictMiss().c_str());
        return kExitMissingAsset;
    }
    if (director.hasEnded()) return director.exitCode();
    if (s.autoplay && !s.autoplay->failure().empty()) {
        std::fprintf(stderr, "%s\n", s.autoplay->failure().c_str());
        return kExitAutoplayFailed;
    }
    if (!s.player.error().empty()) {
        std::fprintf(stderr, "script: %s\n", s.player.error().c_str());
        return kExitUsage;
    }
    if (s.options.seconds > 0 && framesRun * director.animationInterval() >= s.options.seconds - 1e-9) return 0;
    return -1;
}

int runHeadless(Session& s) {
    Director& director = Director::instance();
    const double frameSec = director.animationInterval();
    long long framesRun = 0;
    s.afterFrame(true);
    while (true) {
        int status = stopStatus(s, framesRun);
        if (status >= 0) return status;
        bool owed = s.inputBeforeFrame(frameSec);
        status = stopStatus(s, framesRun);
        if (status >= 0) return status;
        // The autoplay owes frames until its story is over (it fails the run itself when stuck).
        if (!owed && (s.monkey || s.autoplay || s.hasScript)) return 0;
        // The network runs on the wall clock: while the game waits for it
        // (the promotion feed), game time may not run ahead (a 5 s run sees its answers).
        if (engine::net::transfersInFlight() > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(frameSec));
        director.stepFrame();
        s.frameStepped();
        ++framesRun;
        s.afterFrame(true);
    }
}

// The window's loop, one pass at a time (a browser runs the passes from its own frame callback).
// A pass handles the window's events, steps the frames that are due and presents the last one
// only if it shows something new; between passes the program sleeps to the next frame, so an
// idle screen costs a few frames' drawing and nothing more.
class WindowLoop {
public:
    explicit WindowLoop(Session& s) : s_(s), frameSec_(Director::instance().animationInterval()) {
        last_ = SDL_GetPerformanceCounter();
        s_.afterFrame(false);
    }

    // One pass. -1 to go on, else the run's exit status.
    int runOnce() {
        if (int status = handleEvents(); status >= 0) return status;
        Uint64 now = SDL_GetPerformanceCounter();
        pendingSec_ = std::min(pendingSec_ + double(now - last_) / double(frequency_), 5 * frameSec_);
        last_ = now;
        bool stepped = false;
        while (pendingSec_ >= frameSec_) {
            pendingSec_ -= frameSec_;
            if (int status = stopStatus(s_, framesRun_); status >= 0) return status;
            s_.inputBeforeFrame(frameSec_);
            Director::instance().stepFrame();
            s_.frameStepped();
            ++framesRun_;
            s_.afterFrame(false);
            stepped = true;
        }
        // Only a stepped frame can show something new (the renderer skips it if it does not); the
        // first pass shows the screen the launch built without waiting a frame.
        if (stepped) ++framesStepped_;
        if (stepped || framesPresented_ == 0) {
            bool presented = s_.renderer->renderFrameIfChanged();
            if (presented && framesPresented_ == 0 && frameStatsWanted()) {
                markStartUpStep("presented");
                std::fprintf(stderr, "%s\n", startUpStepsLine().c_str());
            }
            framesPresented_ += presented;
        }
        return stopStatus(s_, framesRun_);
    }

    // Sleeps until the next frame is due (at least a millisecond: never a busy wait).
    void restUntilNextStep() const {
        double wait = frameSec_ - pendingSec_ - double(SDL_GetPerformanceCounter() - last_) / double(frequency_);
        SDL_Delay(Uint32(std::max(1.0, std::floor(wait * 1000))));
    }

    // The application goes to the background (minimised, the page hidden) or comes back.
    void toBackground(bool background) {
        auto* app = engine::Application::instance();
        if (!app) return;
        s_.record(background ? ScriptOp::Background : ScriptOp::Foreground);
        if (background)
            app->applicationDidEnterBackground();
        else
            app->applicationWillEnterForeground();
    }

    // The back key from elsewhere than the keyboard (the browser's back gesture).
    void backKey() {
        s_.record(ScriptOp::KeyBack);
        Director::instance().eventDispatcher().dispatchKeyReleased(engine::KeyCode::Escape);
    }

    // For the benchmark (WEDDING_FRAME_STATS in the environment): how many passes stepped a frame
    // and how many frames were presented.
    void printStats() const {
        if (frameStatsWanted())
            std::fprintf(stderr, "frames: %lld stepped passes, %lld presented\n", framesStepped_, framesPresented_);
    }

private:
    int handleEvents() {
        auto& dispatcher = Director::instance().eventDispatcher();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            s_.display->handleEvent(e);
            if (auto touch = pointer_.touch(e, *s_.display)) {
                s_.record(touch->phase, touch->point);
                if (touch->phase == ScriptOp::Down) dispatcher.dispatchTouchBegan(0, touch->point);
                if (touch->phase == ScriptOp::Move) dispatcher.dispatchTouchMoved(0, touch->point);
                if (touch->phase == ScriptOp::Up) dispatcher.dispatchTouchEnded(0, touch->point);
                continue;
            }
            switch (e.type) {
                case SDL_QUIT: return 0;
                case SDL_KEYUP:
                    if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE)
                        s_.record(ScriptOp::KeyBack);
                    if (e.key.keysym.sym == SDLK_ESCAPE) dispatcher.dispatchKeyReleased(engine::KeyCode::Escape);
                    if (e.key.keysym.sym == SDLK_BACKSPACE)
                        dispatcher.dispatchKeyReleased(engine::KeyCode::Backspace);
                    break;
                case SDL_WINDOWEVENT:
                    // Uncovered or resized: the next frame is drawn even if the scene stood still.
                    if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        s_.renderer->invalidate();
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) toBackground(true);
                    if (e.window.event == SDL_WINDOWEVENT_RESTORED) toBackground(false);
                    break;
                default: break;
            }
        }
        return -1;
    }

    Session& s_;
    const double frameSec_;
    const Uint64 frequency_ = SDL_GetPerformanceFrequency();
    Uint64 last_ = 0;
    double pendingSec_ = 0;
    long long framesRun_ = 0;
    long long framesStepped_ = 0, framesPresented_ = 0;
    Pointer pointer_;
};

#ifndef __EMSCRIPTEN__  // the browser runs the passes itself (BrowserLoop)
int runWindow(Session& s) {
    WindowLoop loop(s);
    int status;
    while ((status = loop.runOnce()) < 0) loop.restUntilNextStep();
    loop.printStats();
    return status;
}
#endif

// After the last frame: what the run owes its files, then the engine shut down.
int finishRun(Session& s, int code) {
    if (s.monkey) std::fprintf(stderr, "%s\n", s.monkey->summary().c_str());
    if (s.recorder) s.recorder->finish();
    engine::deliverCaptures(true);
    s.renderer.reset();
    s.display.reset();
    shutDown(code);
    return code;
}

// How to play a recording back to the same result.
std::string recordingHeader(const Options& o) {
    std::string replay = "wedding --headless --script THIS_FILE";
    if (o.startLevel > 0) replay += " --level " + std::to_string(o.startLevel);
    if (o.seed) replay += " --seed " + std::to_string(*o.seed);
    return "Input recorded by wedding --record" + std::string(o.headless ? " (headless)" : " (window)") +
           ": touches in design units, waits in whole frames.\n"
           "Replay: " + replay + " (or without --headless, in a window),\n"
           "with a data folder as this run found it (a fresh one for a first launch).";
}

}  // namespace

namespace {

// Where a folder of the game's data ("assets", "autoplay") may be: next to the program (the
// build tree), under the install prefix beside the program, and where it was built from or
// installed to.
std::vector<fs::path> dataFolderCandidates(const std::string& folder) {
    fs::path dir = programDir();
    return {dir / folder,
            dir / ".." / folder,
            dir / ".." / ".." / folder,
            (dir / WEDDING_ASSETS_FROM_BIN).parent_path() / folder,
            fs::path(WEDDING_SOURCE_ASSETS).parent_path() / folder,
            fs::path(WEDDING_INSTALL_ASSETS).parent_path() / folder};
}

}  // namespace

std::string findAssetRoot(const Options& o) {
    if (!o.assetsDir.empty()) return o.assetsDir;
    for (const fs::path& candidate : dataFolderCandidates("assets")) {
        std::error_code ec;
        if (looksLikeAssets(candidate)) return fs::weakly_canonical(candidate, ec).string();
    }
    return WEDDING_SOURCE_ASSETS;
}

std::string findPlansDir(const Options& o, const std::string& assetRoot) {
    if (!o.plansDir.empty()) return o.plansDir;
    std::vector<fs::path> candidates = dataFolderCandidates("autoplay");
    // The plans are installed beside the assets: an asset root given by hand has its own first.
    candidates.insert(candidates.begin(), fs::path(assetRoot).parent_path() / "autoplay");
    std::error_code ec;
    for (const fs::path& candidate : candidates)
        if (fs::is_regular_file(candidate / "story.txt", ec)) return fs::weakly_canonical(candidate, ec).string();
    return (fs::path(WEDDING_SOURCE_ASSETS).parent_path() / "autoplay").string();
}

void limitAllocatorArenas() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
    // A fixed threshold: glibc raises its own each time a big block is freed,
    // after which decoded pictures (a 2.4 MB screen) come from the heap and
    // stay there, fragmented, after their scene: a 100,000-event monkey grows
    // from 160 to 275 MB with no more live memory. From the system, they go
    // back to it when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

int runProgram(const Options& options) {
    markStartUpStep("main");
    limitAllocatorArenas();
    installStopSignals();
    auto session = std::make_unique<Session>(options);
    Session& s = *session;
    std::vector<ScriptCommand> commands;
    if (!options.scriptFile.empty()) {
        std::string text, error;
        std::optional<Script> script;
        if (readScriptFile(options.scriptFile, text, error)) script = parseScript(text, error);
        if (!script) {
            std::fprintf(stderr, "script %s: %s\n", options.scriptFile.c_str(), error.c_str());
            return kExitUsage;
        }
        commands = std::move(script->commands);
        s.hasScript = true;
    }
    if (options.headless && !s.hasScript && !options.autoplay && options.monkeyEvents == 0 && options.seconds <= 0) {
        std::fprintf(stderr, "wedding --headless needs --script, --autoplay or --seconds (or --monkey)\n");
        return kExitUsage;
    }
    if (!options.traceFile.empty() && !engine::trace::openFile(options.traceFile)) {
        std::fprintf(stderr, "cannot write the trace file %s\n", options.traceFile.c_str());
        return kExitUsage;
    }
    if (!options.shotsDir.empty()) {
        std::error_code ec;
        fs::create_directories(options.shotsDir, ec);
    }

    if (!options.recordFile.empty()) {
        s.recorder = std::make_unique<Recorder>(options.recordFile, Director::instance().animationInterval());
        if (!s.recorder->isOpen()) {
            std::fprintf(stderr, "cannot write the recording %s\n", options.recordFile.c_str());
            return kExitUsage;
        }
        std::vector<ScriptCommand> leadingSets;
        for (const ScriptCommand& c : commands) {
            if (c.op != ScriptOp::Set) break;
            leadingSets.push_back(c);
        }
        s.recorder->writeHeader(recordingHeader(options), leadingSets);
        s.player.setInputObserver([&s](const ScriptCommand& c) { s.recorder->input(c); });
    }

    const std::string assetRoot = findAssetRoot(options);
    std::optional<Story>& story = s.story;
    if (options.autoplay || options.monkeyEvents > 0) {
        std::string error;
        story = loadStory(findPlansDir(options, assetRoot), error);
        if (!story) {
            std::fprintf(stderr, "autoplay plans: %s\n", error.c_str());
            return kExitUsage;
        }
    }
    configureEngine(options, assetRoot);
    markStartUpStep("engine");
    // The script's leading `set` lines apply to the store before start-up; the rest plays.
    std::vector<ScriptCommand> leadingSets;
    while (!commands.empty() && commands.front().op == ScriptOp::Set) {
        leadingSets.push_back(commands.front());
        commands.erase(commands.begin());
    }
    s.player.append(commands);
    if (options.autoplay) {
        auto say = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
        s.autoplay = std::make_unique<Autoplay>(*story, s.player, say);
        engine::trace::setObserver([&s](const engine::trace::Event& e) { s.autoplay->heard(e); });
    }
    // The game up to its first screen, pictures decoded: touches neither SDL's video nor the display.
    auto prepareGame = [&options, &leadingSets] {
        openSettings(options);
        ScriptPlayer::applyLeadingSets(leadingSets);
        launch(options);
        engine::decodeShownPictures(Director::instance().runningScene());
    };

    if (!options.headless) {
        // A window takes the GL driver most of the start-up to bring up: the game gets its
        // first screen ready on a worker meanwhile (nothing else touches the game until the join).
#ifdef __EMSCRIPTEN__
        prepareGame();  // the browser build has no threads
        markStartUpStep("prepared");
#else
        std::thread preparing([&prepareGame] {
            prepareGame();
            markStartUpStep("prepared");
            SDL_TLSCleanup();  // SDL frees its per-thread error text only for its own threads
        });
#endif
        s.display = engine::Display::createWindow("Wedding Story", 960, 640, true);
        if (s.display) s.renderer = std::make_unique<engine::Renderer>(*s.display);
        markStartUpStep("display");
#ifndef __EMSCRIPTEN__
        preparing.join();
#endif
        if (!s.display) {
            std::fprintf(stderr, "no window could be opened; try --headless\n");
            shutDown(1);
            return 1;
        }
    } else {
        openSettings(options);
        ScriptPlayer::applyLeadingSets(leadingSets);
        if (!options.shotsDir.empty()) s.headlessRenderer();
        launch(options);
    }
    if (options.monkeyEvents > 0) {
        s.monkey = std::make_unique<Monkey>(options.monkeyEvents, options.seed.value_or(1), options.startLevel, *story);
        engine::trace::setObserver([&s](const engine::trace::Event& e) { s.monkey->heard(e); });
    }
#ifdef __EMSCRIPTEN__
    if (!options.headless) {
        // The browser calls the passes after this returns: the session and the loop live on until the end.
        Session* kept = session.release();
        auto loop = std::make_shared<WindowLoop>(*kept);
        browser::run({[loop] { return loop->runOnce(); }, [loop](bool hidden) { loop->toBackground(hidden); },
                      [loop] { loop->backKey(); },
                      [kept](int status) {
                          finishRun(*kept, status);
                          delete kept;
                      }});
        return 0;
    }
    const int code = finishRun(s, runHeadless(s));
    browser::ended(code);
    return code;
#else
    return finishRun(s, options.headless ? runHeadless(s) : runWindow(s));
#endif
}

}  // namespace wedding
