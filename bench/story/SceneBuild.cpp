/*
 * Times a screen from its creation to its first drawn frame, then repeats the same work with bare
 * library calls. During the engine's pass, a file observer and the texture cache record what was
 * read and uploaded, and the drawn frame is captured; those three lists are the input of the bare
 * pass. Both passes use the same SDL renderer and thread count and wait for the drawing to finish
 * before the clock is read. The engine must therefore go first, and its scene has to live until
 * the bare pass is done.
 */
#include "bench/story/SceneBuild.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "app/autoplay/AutoplayProgress.h"
#include "bench/FrameTimer.h"
#include "bench/story/BareFrame.h"
#include "bench/story/StoryGame.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/pictures/TextureCache.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "menus/LevelUp.h"
#include "shell/Screens.h"

namespace bench {

namespace {

using clock = std::chrono::steady_clock;
using engine::Director;

double msSince(clock::time_point t0) { return std::chrono::duration<double, std::milli>(clock::now() - t0).count(); }

// Reading back one pixel makes SDL send its queued draw calls and wait for their result. Without
// it the timers would stop while drawing is still pending.
void syncGpu(SDL_Renderer* r) {
    Uint32 px;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &px, 4);
}

engine::RefPtr<engine::Scene> createScreen(const std::string& screen) {
    if (screen == "MainMenu") return screens::mainMenu();
    return screens::level(wedding::storyLevel(screen));
}

// Pictures of the cache that `renderer` has uploaded.
std::set<std::string> uploaded(engine::Renderer& renderer) {
    // The cache may hold pictures that were never uploaded or belong to another renderer, so both
    // owner and handle are checked.
    std::set<std::string> paths;
    Director::instance().textureCache().forEach([&](engine::Texture* t) {
        if (t->gpuOwner() == &renderer && t->gpuHandle()) paths.insert(t->path());
    });
    return paths;
}

// The yardstick: the same pictures (decoded on `threads` threads, uploaded one by one) and files
// through the libraries, then the same first frame drawn with bare SDL calls.
double bareLoad(SDL_Renderer* sdl, const std::vector<std::string>& pictures, const std::set<std::string>& files,
                const BareFrame& frame, unsigned threads) {
    std::vector<SDL_Texture*> textures;
    auto t0 = clock::now();
    std::vector<SDL_Surface*> surfaces(pictures.size(), nullptr);
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter hands each index to one thread, so the slots of `surfaces` need no
        // lock.
        for (size_t i; (i = next++) < pictures.size();) surfaces[i] = IMG_Load(pictures[i].c_str());
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 8 threads and 3 pictures start 2
    // helpers. With no pictures, none start.
    for (unsigned i = 1; i < std::min<size_t>(threads, pictures.size()); ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    for (SDL_Surface* s : surfaces) {
        if (!s) continue;
        textures.push_back(SDL_CreateTextureFromSurface(sdl, s));
        SDL_FreeSurface(s);
    }
    for (const std::string& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A leading '<' selects XML; anything else, even an empty file, goes to the JSON parser,
        // which has exceptions turned off so bad input can't end the run.
        if (!text.empty() && text[0] == '<') {
            pugi::xml_document doc;
            doc.load_buffer(text.data(), text.size());
        } else {
            auto doc = nlohmann::json::parse(text, nullptr, false);
            (void)doc;
        }
    }
    static std::vector<SDL_Vertex> vertices;
    static std::vector<int> indices;
    drawBare(sdl, frame, 640, vertices, indices);
    syncGpu(sdl);
    // Taken before the textures are destroyed, so cleanup isn't counted.
    double ms = msSince(t0);
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    return ms;
}

}  // namespace

BuildCost measureBuild(engine::Display& display, const std::string& assetRoot, const std::string& dataDir,
                       const std::string& screen, const std::string& over, int rounds) {
    SDL_Renderer* sdl = display.renderer();
    auto& files = engine::FileUtils::instance();
    BuildCost cost;
    // Read before the loop, which overrides the setting.
    cost.threads = engine::Texture::decodeThreads();
    std::vector<double> engineMs[2], bareMs[2];  // [0] the engine's threads, [1] one thread
    for (int round = -1; round < rounds; ++round) {  // round -1 warms the file cache up
        for (int single = 0; single < 2; ++single) {
            const unsigned threads = single ? 1 : cost.threads;
            engine::Texture::setDecodeThreads(threads);
            engine::Renderer renderer(display);
            launchGame(assetRoot, dataDir);
            Director& director = Director::instance();
            director.reset();  // nothing of the main menu left: its pictures and layouts are gone
            std::set<std::string> read;
            std::set<std::string> before;
            engine::RefPtr<engine::Scene> level;
            // The level under the popup is built and drawn before the clock starts, so only the
            // popup's own cost is measured.
            if (screen == "LevelUp") {
                level = createScreen(over);
                director.runWithScene(level);
                director.stepFrame();
                renderer.draw();
                syncGpu(sdl);
                before = uploaded(renderer);
            }

            files.setReadObserver([&read](const std::string& path) { read.insert(path); });
            auto t0 = clock::now();
            if (screen == "LevelUp") {
                auto popup = LevelUp::createLevelUp(nullptr, level.get(), wedding::storyLevel(over));
                level->addChild(popup, 5);
                popup->showLevel();
            } else {
                director.runWithScene(createScreen(screen));
            }
            director.stepFrame();
            renderer.draw();
            syncGpu(sdl);
            double ms = msSince(t0);
            // The observer holds a reference to `read`, which ends with this pass, so it is
            // removed here.
            files.setReadObserver({});

            std::vector<std::string> pictures;
            // Keeps only what the timed part uploaded: if the level had A and B and the cache now
            // shows A, B and C, the bare pass loads C.
            for (const std::string& p : uploaded(renderer))
                if (!before.count(p)) pictures.push_back(p);
            BareFrame frame;
            captureFrame(renderer, frame);
            double bare = bareLoad(sdl, pictures, read, frame, threads);
            // Let go only now, as the captured frame draws with the engine's textures.
            level = nullptr;
            director.reset();
            cost.pictures = int(pictures.size());
            cost.files = int(read.size());
            // The warm-up is dropped after doing all the work: 7 rounds run 8 times and keep 7
            // samples per thread setting.
            if (round < 0) continue;
            engineMs[single].push_back(ms);
            bareMs[single].push_back(bare);
        }
    }
    engine::Texture::setDecodeThreads(0);
    cost.engineMs = medianOf(engineMs[0]);
    cost.bareMs = medianOf(bareMs[0]);
    cost.engine1Ms = medianOf(engineMs[1]);
    cost.bare1Ms = medianOf(bareMs[1]);
    return cost;
}

}  // namespace bench
