/*
 * Measures frame cost in two passes over the same autoplayed story. The survey steps through the
 * game without drawing and notes for each screen the frame number with the most quads; the
 * measurement replays the game up to that number, so both passes need the story to unfold alike.
 * Timed frames alternate between the engine's renderer and a bare redraw of the sprites captured
 * from it. The Director is shared by both passes, and each measured round ends by resetting it.
 */
#include "bench/story/ScreenFrames.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/FrameTimer.h"
#include "bench/story/BareFrame.h"
#include "bench/story/StoryGame.h"
#include "engine/director/Director.h"
#include "engine/pictures/TextureCache.h"
#include "engine/render/Capture.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"

namespace bench {

namespace {

using clock = std::chrono::steady_clock;
using engine::Director;

double msSince(clock::time_point t0) { return std::chrono::duration<double, std::milli>(clock::now() - t0).count(); }

// One pixel read back, so the GPU's work is inside the time.
void syncGpu(SDL_Renderer* r) {
    // The value is thrown away; reading it back makes SDL flush its queued draws and wait for the
    // result.
    Uint32 px;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
}

void saveBare(SDL_Renderer* sdl, const std::string& path) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
    // The null rectangle reads the whole viewport, so the target must be no larger than the
    // 960x640 surface.
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    engine::writePng(shot, path);
    SDL_FreeSurface(shot);
}

}  // namespace

std::map<std::string, BusiestMoment> surveyStory(const std::string& assetRoot, const std::string& dataDir) {
    std::map<std::string, BusiestMoment> busiest;
    launchGame(assetRoot, dataDir);
    StoryAutoplay story;
    std::string lastLevel;
    while (story.step()) {
        Director& director = Director::instance();
        if (director.isInTransition()) continue;  // a fade belongs to no one screen
        engine::Scene* scene = director.runningScene();
        std::string screen = screenOf(scene);
        if (screen.empty()) continue;
        // Holds the last screen that was not the popup, which becomes the popup's `over`.
        if (screen != "LevelUp") lastLevel = screen;
        int quads = countQuads(scene);
        BusiestMoment& b = busiest[screen];
        // The strict comparison keeps the earliest of equally busy frames.
        if (quads > b.quads) b = {story.frames(), quads, director.gameTime(), screen == "LevelUp" ? lastLevel : ""};
    }
    return busiest;
}

FrameCost measureFrames(engine::Display& display, const std::string& assetRoot, const std::string& dataDir,
                        const std::string& screen, const BusiestMoment& moment, int rounds, int windowFrames,
                        const std::string& shotsDir) {
    SDL_Renderer* sdl = display.renderer();
    const float designH = float(display.designHeight());
    std::vector<double> engineMs, bareMs;
    std::vector<BareFrame> frames(windowFrames);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    FrameCost cost;
    cost.quads = moment.quads;
    // With 7 rounds the loop runs 8 times and records 7.
    for (int round = -1; round < rounds; ++round) {  // round -1 warms up
        engine::Renderer renderer(display);
        launchGame(assetRoot, dataDir);
        StoryAutoplay story;
        // Centres the window on the busiest frame: for frame 1000 and a window of 15, start is
        // 993. A moment near launch clamps to 0.
        const long long start = std::max(0LL, moment.frame - windowFrames / 2);
        while (story.frames() < start && story.step()) {
        }
        // Every picture the screen has loaded goes up first: a frame's cost is not its decoding.
        Director::instance().textureCache().forEach([&](engine::Texture* t) { renderer.gpuTexture(t); });
        renderer.draw();
        syncGpu(sdl);

        // Engine and yardstick take turns frame by frame, so both see the machine's same ups and downs.
        double engineTotal = 0, bareTotal = 0;
        int stepped = 0;
        for (int i = 0; i < windowFrames; ++i) {
            auto t0 = clock::now();
            // The story may end inside the window, so the averages divide by the frames stepped,
            // not by windowFrames.
            if (!story.step()) break;
            renderer.draw();
            syncGpu(sdl);
            display.present();
            engineTotal += msSince(t0);
            BareFrame& frame = frames[stepped++];
            captureFrame(renderer, frame);  // untimed: what the yardstick draws
            t0 = clock::now();
            drawBare(sdl, frame, designH, vertices, indices);
            syncGpu(sdl);
            display.present();
            bareTotal += msSince(t0);
        }
        if (stepped == 0) break;
        cost.drawCalls = renderer.lastFrameStats().drawCalls;
        // Pictures are taken after the last round's timing and after drawCalls is read, so the
        // extra draws change neither.
        if (round == rounds - 1 && !shotsDir.empty()) {
            engine::saveFrame(shotsDir + "/" + screen + "-engine.png");
            renderer.draw();
            engine::deliverCaptures(true);
            drawBare(sdl, frames[stepped - 1], designH, vertices, indices);
            // Read before any present, since SDL leaves the back buffer undefined after one.
            saveBare(sdl, shotsDir + "/" + screen + "-bare.png");
        }
        if (round >= 0) {
            engineMs.push_back(engineTotal / stepped);
            bareMs.push_back(bareTotal / stepped);
        }
        Director::instance().reset();  // the scene and its textures go before this renderer does
    }
    // Each entry is one round's mean per frame, so a single disturbed round hardly moves the
    // median.
    cost.engineMs = medianOf(engineMs);
    cost.bareMs = medianOf(bareMs);
    return cost;
}

}  // namespace bench
