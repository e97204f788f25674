#include "app/run/Session.h"

#include <cstdio>
#include <filesystem>

#include "app/run/EngineSetUp.h"
#include "app/run/Program.h"
#include "app/run/StopRequests.h"
#include "common/FilesComing.h"
#include "engine/base/Missing.h"
#include "engine/director/Director.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scene.h"

namespace wedding {

namespace fs = std::filesystem;
using engine::Director;

void Session::record(ScriptOp op, engine::Vec2 point) {
    if (recorder) recorder->input(commandAt(op, point.x, point.y));
}

void Session::frameStepped() {
    player.afterFrame();
    if (monkey) monkey->afterFrame();
    if (recorder) recorder->afterFrame();
}

bool Session::inputBeforeFrame(double frameSec) {
    if (monkey) return monkey->beforeFrame(frameSec);
    if (autoplay) return autoplay->beforeFrame(frameSec, Director::instance().gameTime());
    return player.beforeFrame(frameSec);
}

engine::Renderer* Session::headlessRenderer() {
    if (!renderer) {
        display = engine::Display::createOffscreen(960, 640);
        if (!display) return nullptr;
        renderer = std::make_unique<engine::Renderer>(*display);
        renderer->setWaitForCaptures(true);
    }
    return renderer.get();
}

// Shots are named after the screen they show, so a folder of them reads like the story.
void Session::writeShot() {
    if (options.shotsDir.empty()) return;
    char number[16];
    std::snprintf(number, sizeof number, "shot-%04d", shotNumber++);
    std::string name = std::string(number) + (lastScreen.empty() ? "" : "-" + lastScreen) + ".png";
    engine::saveFrame((fs::path(options.shotsDir) / name).string());
}

void Session::afterFrame(bool headless) {
    Director& director = Director::instance();
    engine::Scene* scene = director.runningScene();
    bool sceneChanged = scene && scene != lastScene;
    bool wantShot = false;
    // Signals of the frame first: the stage a change of screen ends is done before the next begins.
    if (autoplay) autoplay->afterFrame(director.gameTime());
    // The screen that waits for files (a level's, in the browser) is a pause between two, as is
    // a scene that names no screen.
    const bool pause = scene && (scene->screenName().empty() || scene->screenName() == screens::kFilesComing);
    if (sceneChanged) {
        lastScene = scene;
        lastScreen = scene->screenName();
        if (autoplay && !pause) autoplay->sceneEntered(lastScreen, director.gameTime());
        wantShot = true;
    }
    if (autoplay && pause) autoplay->paused(director.gameTime());
    if (!options.shotsDir.empty() && options.shotEverySec > 0 && director.gameTime() + 1e-9 >= nextShotSec) {
        nextShotSec += options.shotEverySec;
        wantShot = true;
    }
    if (wantShot) writeShot();
    if (headless && (engine::capturePending() || engine::capturesInFlight())) {
        if (auto* r = headlessRenderer()) r->renderFrame();
    }
}

int Session::stopStatus(long long framesRun) {
    if (int status = stopRequested(outputs()); status >= 0) return status;
    Director& director = Director::instance();
    // The monkey opens the game again when it quits.
    if (monkey) monkey->relaunchIfEnded();
    if (engine::strictMissHappened()) {
        std::fprintf(stderr, "strict assets: missing %s\n", engine::firstStrictMiss().c_str());
        return kExitMissingAsset;
    }
    if (director.hasEnded()) return director.exitCode();
    if (autoplay && !autoplay->failure().empty()) {
        std::fprintf(stderr, "%s\n", autoplay->failure().c_str());
        return kExitAutoplayFailed;
    }
    if (!player.error().empty()) {
        std::fprintf(stderr, "script: %s\n", player.error().c_str());
        return kExitUsage;
    }
    if (options.seconds > 0 && framesRun * director.animationInterval() >= options.seconds - 1e-9) return 0;
    return -1;
}

RunOutputs Session::outputs() const {
    return {options.traceFile, options.recordFile, recorder ? recorder->error() : 0};
}

int Session::finish(int code) {
    if (monkey) std::fprintf(stderr, "%s\n", monkey->summary().c_str());
    // A recording or a trace whose last lines did not go in (its final wait, the exit event) is
    // no success: the run ends with 2 and its line.
    if (recorder) recorder->finish();
    if (outputFailure(outputs()) >= 0 && code == 0) code = kExitUsage;
    engine::deliverCaptures(true);
    renderer.reset();
    display.reset();
    shutDown(code);
    if (outputFailure(outputs()) >= 0 && code == 0) code = kExitUsage;
    return code;
}

}  // namespace wedding
