#include "bench/story/SceneBuild.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "app/AutoplayProgress.h"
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
    std::set<std::string> paths;
    Director::instance().textureCache().forEach([&](engine::Texture* t) {
        if (t->gpuOwner() == &renderer && t->gpuHandle()) paths.insert(t->path());
    });
    return paths;
}

// The yardstick: the same pictures and files through the libraries, one after the other, then the
// same first frame drawn with bare SDL calls.
double bareLoad(SDL_Renderer* sdl, const std::vector<std::string>& pictures, const std::set<std::string>& files,
                const BareFrame& frame) {
    std::vector<SDL_Texture*> textures;
    auto t0 = clock::now();
    for (const std::string& path : pictures) {
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            textures.push_back(SDL_CreateTextureFromSurface(sdl, s));
            SDL_FreeSurface(s);
        }
    }
    for (const std::string& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
    double ms = msSince(t0);
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    return ms;
}

}  // namespace

BuildCost measureBuild(engine::Display& display, const std::string& assetRoot, const std::string& dataDir,
                       const std::string& screen, const std::string& over, int rounds) {
    SDL_Renderer* sdl = display.renderer();
    auto& files = engine::FileUtils::instance();
    std::vector<double> engineMs, bareMs;
    BuildCost cost;
    for (int round = -1; round < rounds; ++round) {  // round -1 warms the file cache up
        engine::Renderer renderer(display);
        launchGame(assetRoot, dataDir);
        Director& director = Director::instance();
        director.reset();  // nothing of the main menu left: its pictures and layouts are gone
        std::set<std::string> read;
        std::set<std::string> before;
        engine::RefPtr<engine::Scene> level;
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
        files.setReadObserver({});

        std::vector<std::string> pictures;
        for (const std::string& p : uploaded(renderer))
            if (!before.count(p)) pictures.push_back(p);
        BareFrame frame;
        captureFrame(renderer, frame);
        double bare = bareLoad(sdl, pictures, read, frame);
        level = nullptr;
        director.reset();
        cost.pictures = int(pictures.size());
        cost.files = int(read.size());
        if (round < 0) continue;
        engineMs.push_back(ms);
        bareMs.push_back(bare);
    }
    cost.engineMs = medianOf(engineMs);
    cost.bareMs = medianOf(bareMs);
    return cost;
}

}  // namespace bench
