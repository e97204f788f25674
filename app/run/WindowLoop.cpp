/*
 * Turns elapsed real time into fixed-length game frames. A pass first feeds the window's events to
 * the recorder and the game, then adds the time since the last pass to a balance and steps one
 * frame for each whole frame length in it. What is left carries over to the next pass, and the
 * rest between passes is worked out from it. The session is borrowed and must outlive the loop;
 * its display and renderer must exist before a pass runs.
 */
#include "app/run/WindowLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/run/StartUpSteps.h"
#include "engine/app/Application.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"

namespace wedding {

using engine::Director;

WindowLoop::WindowLoop(Session& s) : s_(s), frameSec_(Director::instance().animationInterval()) {
    last_ = SDL_GetPerformanceCounter();
    // Called before any step so that the launch scene already counts as a scene change: the
    // autoplay hears of it and its shot is asked for.
    s_.afterFrame(false);
}

int WindowLoop::runOnce() {
    if (int status = handleEvents(); status >= 0) return status;
    Uint64 now = SDL_GetPerformanceCounter();
    // The balance is capped so that a long stall is not replayed in full. With frames of 1/60 s, a
    // one-second stall leaves about 0.083 s, at most five steps; the rest of the time is dropped.
    pendingSec_ = std::min(pendingSec_ + double(now - last_) / double(frequency_), 5 * frameSec_);
    last_ = now;
    bool stepped = false;
    while (pendingSec_ >= frameSec_) {
        pendingSec_ -= frameSec_;
        // Asked before each step, so a run that ends while catching up takes no further frames.
        if (int status = s_.stopStatus(framesRun_); status >= 0) return status;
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
    return s_.stopStatus(framesRun_);
}

void WindowLoop::restUntilNextStep() const {
    // Time already used since the pass began is taken off. With a 16.7 ms frame, 4 ms pending and
    // 2 ms spent, 10.7 ms remain and the sleep is 10 ms. An overdue frame gives a negative wait,
    // which max raises to 1 before the unsigned cast.
    double wait = frameSec_ - pendingSec_ - double(SDL_GetPerformanceCounter() - last_) / double(frequency_);
    SDL_Delay(Uint32(std::max(1.0, std::floor(wait * 1000))));
}

void WindowLoop::toBackground(bool background) {
    auto* app = engine::Application::instance();
    if (!app) return;
    s_.record(background ? ScriptOp::Background : ScriptOp::Foreground);
    if (background)
        app->applicationDidEnterBackground();
    else
        app->applicationWillEnterForeground();
}

void WindowLoop::backKey() {
    s_.record(ScriptOp::KeyBack);
    Director::instance().eventDispatcher().dispatchKeyReleased(engine::KeyCode::Escape);
}

void WindowLoop::printStats() const {
    if (frameStatsWanted())
        std::fprintf(stderr, "frames: %lld stepped passes, %lld presented\n", framesStepped_, framesPresented_);
}

int WindowLoop::handleEvents() {
    auto& dispatcher = Director::instance().eventDispatcher();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        s_.display->handleEvent(e);
        const PointerTouches touches = pointer_.touch(e, *s_.display);
        for (const PointerTouch& touch : touches) {
            s_.record(touch.phase, touch.point);
            if (touch.phase == ScriptOp::Down) dispatcher.dispatchTouchBegan(0, touch.point);
            if (touch.phase == ScriptOp::Move) dispatcher.dispatchTouchMoved(0, touch.point);
            if (touch.phase == ScriptOp::Up) dispatcher.dispatchTouchEnded(0, touch.point);
            if (touch.phase == ScriptOp::Cancel) dispatcher.dispatchTouchCancelled(0, touch.point);
        }
        // An event that gave touches is used up here and does not reach the switch.
        if (touches.count > 0) continue;
        switch (e.type) {
            // Leaves at once with status 0; events still queued behind it are not handled.
            case SDL_QUIT: return 0;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE)
                    s_.record(ScriptOp::KeyBack);
                if (e.key.keysym.sym == SDLK_ESCAPE) dispatcher.dispatchKeyReleased(engine::KeyCode::Escape);
                if (e.key.keysym.sym == SDLK_BACKSPACE) dispatcher.dispatchKeyReleased(engine::KeyCode::Backspace);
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

}  // namespace wedding
