// frame_bench: what one frame of 200 animated 128x128 sprites costs through the
// engine (Director::stepFrame + Renderer::draw) next to the same sprites drawn
// with bare SDL_RenderGeometry calls on the same renderer and textures, on the
// offscreen accelerated renderer, the software renderer and (with DISPLAY) a
// window; then headless stepping without drawing. Every timed frame ends with a
// one-pixel read-back, so the GPU's work is inside the time.
//
//   frame_bench [--sprites N] [--rounds R] [--seconds-per-round S] [--shots DIR]
//
// --shots writes the last frame of each way as PNGs, to see they draw the same.

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BareSprites.h"
#include "bench/EngineSprites.h"
#include "bench/FrameTimer.h"
#include "bench/Pictures.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/pictures/TextureCache.h"
#include "engine/render/Capture.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"

namespace {

struct Options {
    int sprites = 200;
    int pictures = 4;
    int rounds = 7;
    double secondsPerRound = 0.6;
    std::string shotsDir;
};

// What a screen capture costs the frame that takes it, and the PNG writer behind it.
struct CaptureCost {
    double frameMs = 0;  // the capture frame on the main thread (draw, read-back, present)
    double plainMs = 0;  // a frame without capture
    double pngMs = 0;    // until the PNG is written (worker thread)
};

struct Row {
    std::string surface;
    std::string renderer;
    double engineMs = 0, bareMs = 0;
    int drawCalls = 0;
    std::string yardstick = "RenderGeometry";
};

void syncGpu(SDL_Renderer* r) {
    Uint32 px;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
}

// `copies`: the yardstick draws with SDL_RenderCopyExF rather than geometry.
Row measure(const std::string& surface, engine::Display& display, const Options& opt,
            const std::vector<std::string>& pictures, bool copies = false) {
    auto& director = engine::Director::instance();
    director.reset();
    auto motions = bench::makeMotions(opt.sprites, opt.pictures, 960, 640);
    director.runWithScene(bench::makeEngineScene(motions, pictures));
    engine::Renderer renderer(display);
    SDL_Renderer* sdl = display.renderer();

    // The bare yardstick draws with the very textures the engine uploaded.
    std::vector<SDL_Texture*> textures;
    for (const std::string& p : pictures) textures.push_back(renderer.gpuTexture(director.textureCache().get(p).get()));
    bench::BareSprites bare(textures, motions, display.designHeight());
    double bareTime = 0;
    double step = director.animationInterval();

    auto engineFrame = [&] {
        director.stepFrame();
        renderer.draw();
        syncGpu(sdl);
        display.present();
    };
    auto bareFrame = [&] {
        bareTime += step;
        bare.update(bareTime);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        if (copies) bare.drawCopies(sdl);
        else bare.draw(sdl);
        syncGpu(sdl);
        display.present();
    };
    // Frames per round from a first guess of the frame time.
    double probeMs = bench::timeFrames(engineFrame, 3);
    int frames = std::max(5, int(opt.secondsPerRound * 1000 / std::max(probeMs, 0.01)));
    // The yardstick replays the game times of the engine's round, so both draw the same frames.
    double roundStart = 0;
    bench::PairTiming t = bench::timePair(
        engineFrame, bareFrame, opt.rounds, frames, [&] { roundStart = director.gameTime(); },
        [&] { bareTime = roundStart; });
    Row row{surface, display.rendererName(), t.firstMs, t.secondMs, renderer.lastFrameStats().drawCalls};
    if (!opt.shotsDir.empty()) {
        engine::saveFrame(opt.shotsDir + "/" + surface + "-engine.png");
        renderer.draw();
        engine::deliverCaptures(true);
        // The yardstick at the engine's game time, read back the same way.
        bare.update(director.gameTime());
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        bare.draw(sdl);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
        engine::writePng(shot, opt.shotsDir + "/" + surface + "-bare.png");
        SDL_FreeSurface(shot);
    }
    director.reset();
    return row;
}

CaptureCost measureCapture(engine::Display& display, const std::vector<std::string>& pictures, const Options& opt,
                           const std::string& dir) {
    using clock = std::chrono::steady_clock;
    auto& director = engine::Director::instance();
    director.reset();
    director.runWithScene(bench::makeEngineScene(bench::makeMotions(opt.sprites, opt.pictures, 960, 640), pictures));
    engine::Renderer renderer(display);
    auto ms = [](clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::vector<double> frame, plain, png;
    for (int i = 0; i < 8; ++i) {
        auto t0 = clock::now();
        director.stepFrame();
        renderer.draw();
        syncGpu(display.renderer());
        display.present();
        auto t1 = clock::now();
        engine::saveFrame(dir + "/capture.png");
        director.stepFrame();
        renderer.draw();
        display.present();
        auto t2 = clock::now();
        engine::deliverCaptures(true);
        auto t3 = clock::now();
        if (i == 0) continue;  // the first one sets up the PNG writer
        plain.push_back(ms(t1 - t0));
        frame.push_back(ms(t2 - t1));
        png.push_back(ms(t3 - t1));
    }
    director.reset();
    return {bench::medianOf(frame), bench::medianOf(plain), bench::medianOf(png)};
}

double headlessFramesPerSec(const Options& opt, const std::vector<std::string>& pictures) {
    auto& director = engine::Director::instance();
    director.reset();
    director.runWithScene(bench::makeEngineScene(bench::makeMotions(opt.sprites, opt.pictures, 960, 640), pictures));
    auto stepOnly = [&] { director.stepFrame(); };
    bench::timeFrames(stepOnly, 300);
    std::vector<double> rounds;
    for (int r = 0; r < opt.rounds; ++r) rounds.push_back(bench::timeFrames(stepOnly, 3000));
    director.reset();
    return 1000.0 / bench::medianOf(rounds);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--sprites")) o.sprites = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--rounds")) o.rounds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seconds-per-round")) o.secondsPerRound = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--shots")) o.shotsDir = argv[i + 1];
        else std::fprintf(stderr, "frame_bench: unknown option %s\n", argv[i]);
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt = parse(argc, argv);
    std::string dir = (std::filesystem::temp_directory_path() / ("frame_bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    std::vector<std::string> pictures = bench::writePictures(dir, opt.pictures, 128);
    if (pictures.empty()) {
        std::fprintf(stderr, "frame_bench: cannot write pictures into %s\n", dir.c_str());
        return 1;
    }

    std::vector<Row> rows;
    CaptureCost capture;
    if (auto d = engine::Display::createOffscreen(960, 640)) {
        rows.push_back(measure("offscreen", *d, opt, pictures));
        capture = measureCapture(*d, pictures, opt, dir);
    }
    if (auto d = engine::Display::createSoftware(960, 640)) {
        rows.push_back(measure("software", *d, opt, pictures));
        rows.push_back(measure("software", *d, opt, pictures, true));
        rows.back().yardstick = "RenderCopyExF";
    }
    if (std::getenv("DISPLAY"))
        if (auto d = engine::Display::createWindow("Wedding", 960, 640, false, {}, /*vsync*/ false))
            rows.push_back(measure("window", *d, opt, pictures));
    double fps = headlessFramesPerSec(opt, pictures);
    std::filesystem::remove_all(dir);

    std::printf("\n%d sprites of 128x128 (%d pictures), 960x640, median of %d rounds\n\n", opt.sprites, opt.pictures,
                opt.rounds);
    std::printf("%-10s %-10s %10s %12s %-15s %6s %6s\n", "surface", "renderer", "engine ms", "bare SDL ms",
                "bare SDL draws", "ratio", "calls");
    bool ratioOk = true;
    for (const Row& r : rows) {
        double ratio = r.bareMs > 0 ? r.engineMs / r.bareMs : 0;
        ratioOk = ratioOk && ratio <= 1.3;
        std::printf("%-10s %-10s %10.3f %12.3f %-15s %6.2f %6d\n", r.surface.c_str(), r.renderer.c_str(),
                    r.engineMs, r.bareMs, r.yardstick.c_str(), ratio, r.drawCalls);
    }
    std::printf("\nheadless stepping (no drawing): %.0f frames/s\n", fps);
    std::printf("capture (offscreen): the frame takes %.2f ms against %.2f ms without; PNG written %.1f ms later\n",
                capture.frameMs, capture.plainMs, capture.pngMs);
    std::printf("goals: ratio <= 1.3 %s; headless >= 5000 frames/s %s\n", ratioOk ? "met" : "MISSED",
                fps >= 5000 ? "met" : "MISSED");
    return 0;
}
