/*
 * Puts the engine's singletons into a known state before a test and clears them afterwards, and
 * gives the test body ways to drive the game and look at it. Input goes to the Director's event
 * dispatcher and time moves only when frames are stepped, so a test alternates the two. What
 * happened is then read back from the in-memory trace, the recording audio backend and the
 * settings store. SetUp has to run before the other helpers, and a scene has to be started with
 * launch or runScene before nodes can be looked up.
 */
#include "support/Harness.h"

#include <cmath>
#include <unistd.h>

#include <filesystem>

#include "app/input/NodeLocator.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/base/Missing.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HostBridge.h"
#include "engine/host/RecordingHost.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Capture.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/base/Random.h"
#include "engine/settings/SettingsStore.h"
#include "shell/AppDelegate.h"
#include "shell/Screens.h"

namespace harness {

namespace fs = std::filesystem;
using engine::Director;

// Constructor and destructor are defined here because the header only forward-declares Display and
// Renderer, and the unique_ptr members need the complete types to destroy them.
GameTest::GameTest() = default;
GameTest::~GameTest() = default;

void GameTest::SetUp() {
    Director::instance().reset();
    engine::random::seed(1);  // every test draws the same voice lines, whatever ran before
    screens::installGameTable();  // a screen's next and home buttons work without a launch
    engine::resetMissing();
    engine::setStrictAssets(true);
    engine::trace::enableMemory(true);
    engine::trace::clearMemory();
    // Trace times follow the Director's game time, not the wall clock, so they depend only on the
    // frames stepped.
    engine::trace::setClock([] { return Director::instance().gameTime(); });

    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder per process and test, so parallel test runs never share files.
    fs::path dir = fs::temp_directory_path() / ("wedding-tests-" + std::to_string(::getpid())) /
                   (std::string(info->test_suite_name()) + "." + info->name());
    // A process id can come round again, so a folder left by an earlier run is emptied first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    dataDir = dir.string();

    auto& files = engine::FileUtils::instance();
    files.setAssetRoots({WEDDING_SOURCE_ASSETS});
    files.resetSearchPaths();
    // The game's search paths, so screens built without launch() find their files.
    for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"}) files.addSearchPath(path);
    files.setWritablePath(dataDir);

    engine::SettingsStore::instance().reset();
    engine::AudioEngine::instance().setBackend(std::make_unique<engine::RecordingBackend>());
    engine::HostBridge::instance().setBackend(std::make_unique<engine::RecordingHost>());
    engine::resetCaptures();
}

// The renderer was built on a reference to the display, so it goes first. Misses are checked
// before the engine state is reset, and the folder is removed with an error code so that a failed
// removal does not throw.
void GameTest::TearDown() {
    renderer_.reset();
    display_.reset();
    if (!allowMisses) {
        EXPECT_FALSE(engine::strictMissHappened()) << "missing " << engine::firstStrictMiss();
    }
    Director::instance().reset();
    engine::resetCaptures();
    engine::Application::install(nullptr);
    engine::DrawingSurface::reset();
    engine::trace::enableMemory(false);
    engine::trace::clearMemory();
    engine::FileUtils::instance().resetSearchPaths();
    std::error_code ec;
    fs::remove_all(dataDir, ec);
}

void GameTest::launch() {
    weddingMain();
    engine::Application::instance()->applicationDidFinishLaunching();
    stepFrames(1);
}

void GameTest::runScene(engine::RefPtr<engine::Scene> s) {
    Director::instance().runWithScene(std::move(s));
    stepFrames(1);
}

// The display and renderer are made on the first call and kept until TearDown, so tests that never
// draw don't pay for them. If the display can't be created, the assertion leaves this function
// only; the test body carries on unless it checks.
void GameTest::renderFrame() {
    if (!renderer_) {
        display_ = engine::Display::createSoftware(960, 640);
        ASSERT_TRUE(display_);
        renderer_ = std::make_unique<engine::Renderer>(*display_);
        renderer_->setWaitForCaptures(true);
    }
    renderer_->renderFrame();
}

void GameTest::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Director::instance().stepFrame();
}

// Rounds up to whole frames. With a frame of 0.1 s, step(0.25) gives 2.5 and runs 3 frames. The
// 1e-6 absorbs rounding error, so a quotient of 30.0000001 runs 30 frames, not 31.
void GameTest::step(double sec) {
    double frame = Director::instance().animationInterval();
    stepFrames(static_cast<int>(std::ceil(sec / frame - 1e-6)));
}

double GameTest::now() const { return Director::instance().gameTime(); }

// All three use touch id 1, so they act as one finger: each down needs its up before the next
// begins.
void GameTest::down(engine::Vec2 p) { Director::instance().eventDispatcher().dispatchTouchBegan(1, p); }
void GameTest::move(engine::Vec2 p) { Director::instance().eventDispatcher().dispatchTouchMoved(1, p); }
void GameTest::up(engine::Vec2 p) { Director::instance().eventDispatcher().dispatchTouchEnded(1, p); }

// One frame passes while the finger is down, and none after it lifts; step again to see what the
// tap sets off over time.
void GameTest::tap(engine::Vec2 p) {
    down(p);
    stepFrames(1);
    up(p);
}

void GameTest::tap(const std::string& nodePath) { tap(centreOf(nodePath)); }

// Moves are evenly spaced and the last lands on the target: from x 0 to 90 in 3 steps they fall at
// 30, 60 and 90. It takes steps + 1 frames in all.
void GameTest::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    down(from);
    for (int i = 1; i <= steps; ++i) {
        stepFrames(1);
        move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    stepFrames(1);
    up(to);
}

void GameTest::dropOn(engine::Vec2 from, engine::Vec2 to) {
    down(from);
    stepFrames(1);
    move(to);
    stepFrames(1);
    up(to);
}

void GameTest::backKey() {
    auto& d = Director::instance().eventDispatcher();
    d.dispatchKeyPressed(engine::KeyCode::Escape);
    d.dispatchKeyReleased(engine::KeyCode::Escape);
}

engine::Scene* GameTest::scene() const { return Director::instance().runningScene(); }

std::string GameTest::screen() const { return scene() ? scene()->screenName() : ""; }

engine::Node* GameTest::node(const std::string& path) const { return wedding::locateNode(scene(), path); }

// A missing node fails the test without stopping it, so the caller goes on with a point far
// outside the 960 by 640 display.
engine::Vec2 GameTest::centreOf(const std::string& path) const {
    auto p = wedding::locatePoint(scene(), path);
    EXPECT_TRUE(p.has_value()) << "no node " << path;
    return p.value_or(engine::Vec2(-1000, -1000));
}

// Returns copies, which stay valid after clearEvents. An empty kind matches every event.
std::vector<engine::trace::Event> GameTest::events(const std::string& ev) const {
    std::vector<engine::trace::Event> out;
    for (const auto& e : engine::trace::memory())
        if (ev.empty() || e.ev == ev) out.push_back(e);
    return out;
}

std::vector<engine::trace::Event> GameTest::events(const std::string& ev, const std::string& key,
                                                   const std::string& value) const {
    std::vector<engine::trace::Event> out;
    for (const auto& e : engine::trace::memory())
        if (e.ev == ev && e.get(key) == value) out.push_back(e);
    return out;
}

void GameTest::clearEvents() { engine::trace::clearMemory(); }

// A scene event named MainMenu becomes "scene:MainMenu"; a kind with no branch below gives its
// bare name.
std::vector<std::string> GameTest::timeline(const std::vector<std::string>& kinds) const {
    std::vector<std::string> out;
    for (const auto& e : engine::trace::memory()) {
        bool wanted = false;
        for (const auto& k : kinds) wanted = wanted || k == e.ev;
        if (!wanted) continue;
        std::string line = e.ev;
        if (e.ev == "setting") line += ":" + e.get("key") + "=" + e.get("value");
        else if (e.ev == "host") line += ":" + e.get("method") + "(" + e.get("arg") + ")";
        else if (e.ev == "effect" || e.ev == "music") line += ":" + e.get("file");
        else if (e.ev == "anim") line += ":" + e.get("node") + "." + e.get("name");
        else if (e.ev == "scene") line += ":" + e.get("name");
        else if (e.ev == "log") line += ":" + e.get("text");
        out.push_back(line);
    }
    return out;
}

// Gives an empty list when the current backend is not the recording one.
std::vector<std::string> GameTest::effectsSounding(bool loopsOnly) const {
    std::vector<std::string> out;
    auto* recording = dynamic_cast<engine::RecordingBackend*>(engine::AudioEngine::instance().backend());
    if (!recording) return out;
    for (const auto& [id, e] : recording->effects())
        if (!e.paused && (e.loop || !loopsOnly)) out.push_back(e.path);
    return out;
}

bool GameTest::setting(const std::string& key, bool fallback) const {
    return engine::SettingsStore::instance().getBool(key, fallback);
}

int GameTest::settingInt(const std::string& key, int fallback) const {
    return engine::SettingsStore::instance().getInt(key, fallback);
}

}  // namespace harness
