// Past the middle of a fade the old scene's pictures leave the GPU (it is not
// drawn again), while those the new scene draws stay; they come back if drawn.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/pictures/TextureCache.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

namespace fs = std::filesystem;
using engine::Director;

// Writes an opaque 32x32 picture. Real files are needed because the sprites find their pictures by
// name through the search paths.
void writePng(const fs::path& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
}

// Builds a scene with one sprite per name, in a row; x grows before it is used, so the first sits
// at 200 and the next at 300.
engine::RefPtr<engine::Scene> sceneOf(std::initializer_list<const char*> pictures) {
    auto scene = engine::Scene::create();
    float x = 100;
    for (const char* p : pictures) {
        auto sprite = engine::Sprite::create(p);
        sprite->setPosition(x += 100, 300);
        scene->addChild(sprite);
    }
    return scene;
}

// True only when this very renderer holds a GPU copy. The lookup may load a picture the cache has
// dropped, but a freshly loaded one has no handle and so counts as not uploaded.
bool uploaded(const engine::Renderer& r, const char* picture) {
    auto t = Director::instance().textureCache().get(picture);
    return t && t->gpuOwner() == &r && t->gpuHandle();
}

TEST(RenderFade, TheOldScenesPicturesLeaveTheGpuPastTheMiddleOfTheFade) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("wedding-fade-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* name : {"old.png", "shared.png", "new.png"}) writePng(dir / name);
    auto& files = engine::FileUtils::instance();
    files.setAssetRoots({dir.string()});
    files.resetSearchPaths();
    Director& director = Director::instance();
    director.reset();
    {
        // The block makes the renderer and then the display go away before the director is reset
        // and the files are removed.
        auto display = engine::Display::createOffscreen(960, 640);
        ASSERT_TRUE(display);
        engine::Renderer renderer(*display);
        director.runWithScene(sceneOf({"old.png", "shared.png"}));
        director.stepFrame();
        renderer.draw();
        ASSERT_TRUE(uploaded(renderer, "old.png"));

        director.replaceScene(sceneOf({"shared.png", "new.png"}), 1.0);
        // Also loops while the transition has not begun, when the progress alone would say
        // nothing. Stopping at 0.4 leaves room before the switch at 0.5.
        while (director.transition().progress < 0.4 || !director.isInTransition()) {
            director.stepFrame();
            renderer.draw();
        }
        EXPECT_TRUE(uploaded(renderer, "old.png")) << "still drawn in the first half";
        // Every step is drawn as well, so the renderer sees the fade cross its middle; 0.6 is
        // clearly beyond it.
        while (director.transition().progress < 0.6) {
            director.stepFrame();
            renderer.draw();
        }
        EXPECT_FALSE(uploaded(renderer, "old.png"));
        EXPECT_TRUE(uploaded(renderer, "shared.png")) << "the new scene draws it";
        EXPECT_TRUE(uploaded(renderer, "new.png"));

        // Shown again, a picture that left comes back.
        auto again = engine::Sprite::create("old.png");
        // Only this sprite uses the old picture now, so an upload seen afterwards comes from
        // drawing it.
        director.runningScene()->addChild(again);
        director.stepFrame();
        renderer.draw();
        EXPECT_TRUE(uploaded(renderer, "old.png"));
    }
    director.reset();
    files.resetSearchPaths();
    fs::remove_all(dir);
}

}  // namespace
