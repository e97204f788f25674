#include "app/run/Program.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/input/ScriptFile.h"
#include "app/run/DataFolders.h"
#include "app/run/EngineSetUp.h"
#include "app/run/HeadlessLoop.h"
#include "app/run/PlatformRun.h"
#include "app/run/Session.h"
#include "app/run/StartUpSteps.h"
#include "app/run/StopRequests.h"
#include "engine/base/Trace.h"
#include "engine/director/Director.h"
#include "engine/render/Predecode.h"

namespace wedding {

namespace {

constexpr int kGoOn = -1;

// What the start-up steps hand on to each other.
struct Start {
    std::unique_ptr<Session> session;
    // The input script's text, kept once: its leading `set` lines, applied before the launch, end
    // at byte `playedFrom` (line `playedLine`); the rest is played.
    std::shared_ptr<const std::string> script;
    std::size_t playedFrom = 0;
    int playedLine = 1;
    std::string assetRoot;
};

// Calls `f` with each of the script's leading `set` commands.
template <class F>
void forEachLeadingSet(const Start& start, F&& f) {
    if (!start.script) return;
    ScriptReader reader(std::string_view(*start.script).substr(0, start.playedFrom));
    for (ScriptCommand c; reader.next(c);) f(c);
}

// Says why the options or the script cannot be run.
int usage(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return kExitUsage;
}

// The script is read whole and checked a command at a time (an error at a line ends the run
// before it starts), but only its text is kept: the player reads its commands again as they
// come due.
int readScript(Start& start) {
    const std::string& path = start.session->options.scriptFile;
    if (path.empty()) return kGoOn;
    auto text = std::make_shared<std::string>();
    std::string error;
    if (!readScriptFile(path, *text, error)) return usage("script " + path + ": " + error);
    ScriptReader reader(*text);
    bool leading = true;
    for (ScriptCommand c; reader.next(c);) {
        leading = leading && c.op == ScriptOp::Set;
        if (!leading) continue;
        start.playedFrom = reader.offset();
        start.playedLine = reader.line();
    }
    if (!reader.error().empty()) return usage("script " + path + ": " + reader.error());
    start.script = std::move(text);
    start.session->hasScript = true;
    return kGoOn;
}

// A headless run has no window to close: something must end it.
int requireAnEnd(Start& start) {
    const Session& s = *start.session;
    const Options& o = s.options;
    if (!o.headless || s.hasScript || o.autoplay || o.monkeyEvents > 0 || o.seconds > 0) return kGoOn;
    return usage("wedding --headless needs --script, --autoplay or --seconds (or --monkey)");
}

int openTrace(Start& start) {
    const std::string& path = start.session->options.traceFile;
    if (!path.empty() && !engine::trace::openFile(path)) return usage("cannot write the trace file " + path);
    return kGoOn;
}

int makeShotsFolder(Start& start) {
    if (const std::string& dir = start.session->options.shotsDir; !dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
    }
    return kGoOn;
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

int openRecording(Start& start) {
    Session& s = *start.session;
    const std::string& path = s.options.recordFile;
    if (path.empty()) return kGoOn;
    s.recorder = std::make_unique<Recorder>(path, engine::Director::instance().animationInterval());
    if (!s.recorder->isOpen()) return usage("cannot write the recording " + path);
    s.recorder->writeHeader(recordingHeader(s.options));
    forEachLeadingSet(start, [&s](const ScriptCommand& c) { s.recorder->input(c); });
    if (outputFailure(s.outputs()) >= 0) return kExitUsage;  // /dev/full, a full disk: said in its line
    s.player.setInputObserver([&s](const ScriptCommand& c) { s.recorder->input(c); });
    return kGoOn;
}

// The plans the autoplay and the monkey play.
int loadPlans(Start& start) {
    Session& s = *start.session;
    start.assetRoot = findAssetRoot(s.options);
    if (!s.options.autoplay && s.options.monkeyEvents == 0) return kGoOn;
    std::string error;
    s.story = loadStory(findPlansDir(s.options, start.assetRoot), error);
    if (!s.story) return usage("autoplay plans: " + error);
    return kGoOn;
}

int setUpEngine(Start& start) {
    configureEngine(start.session->options, start.assetRoot);
    markStartUpStep("engine");
    return kGoOn;
}

int queueInput(Start& start) {
    Session& s = *start.session;
    if (start.script) s.player.play(start.script, start.playedFrom, start.playedLine);
    if (s.options.autoplay) {
        auto say = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
        s.autoplay = std::make_unique<Autoplay>(*s.story, s.player, say);
        engine::trace::setObserver([&s](const engine::trace::Event& e) { s.autoplay->heard(e); });
    }
    return kGoOn;
}

// The settings store, the script's leading sets applied to it.
void openSettingsWithSets(Start& start) {
    openSettings(start.session->options);
    forEachLeadingSet(start, ScriptPlayer::applySet);
}

int openGame(Start& start) {
    Session& s = *start.session;
    if (s.options.headless) {
        openSettingsWithSets(start);
        if (!s.options.shotsDir.empty()) s.headlessRenderer();
        launchGame(s.options);
        return kGoOn;
    }
    // The game up to its first screen, pictures decoded: touches neither SDL's video nor the display.
    auto prepare = [&start, &s] {
        openSettingsWithSets(start);
        launchGame(s.options);
        engine::decodeShownPictures(engine::Director::instance().runningScene());
        markStartUpStep("prepared");
    };
    auto openWindow = [&s] {
        s.display = engine::Display::createWindow("Wedding Story", 960, 640, true);
        if (s.display) s.renderer = std::make_unique<engine::Renderer>(*s.display);
        markStartUpStep("display");
    };
    platform::prepareBesideWindow(prepare, openWindow);
    if (s.display) return kGoOn;
    std::fprintf(stderr, "no window could be opened; try --headless\n");
    shutDown(1);
    return 1;
}

int startMonkey(Start& start) {
    Session& s = *start.session;
    if (s.options.monkeyEvents == 0) return kGoOn;
    s.monkey = std::make_unique<Monkey>(s.options.monkeyEvents, s.options.seed.value_or(1), s.options.startLevel,
                                        *s.story);
    engine::trace::setObserver([&s](const engine::trace::Event& e) { s.monkey->heard(e); });
    return kGoOn;
}

// A run starts in these steps, in this order; any of them may end it with a status.
using StartStep = int (*)(Start&);
constexpr StartStep kStartSteps[] = {
    readScript,       // the input script, its leading sets apart
    requireAnEnd,     // a headless run needs something that ends it
    openTrace,
    makeShotsFolder,
    openRecording,    // --record, its header naming the leading sets
    loadPlans,        // the story's plans, for the autoplay and the monkey
    setUpEngine,
    queueInput,       // the script to the player, the autoplay to the trace
    openGame,         // the settings, the first screen and the window
    startMonkey,
};

int play(std::unique_ptr<Session> session) {
    if (!session->options.headless) return platform::runWindow(std::move(session));
    const int code = session->finish(runHeadless(*session));
    platform::headlessEnded(code);
    return code;
}

}  // namespace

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
    Start start;
    start.session = std::make_unique<Session>(options);
    for (StartStep step : kStartSteps)
        if (int status = step(start); status != kGoOn) return status;
    return play(std::move(start.session));
}

}  // namespace wedding
