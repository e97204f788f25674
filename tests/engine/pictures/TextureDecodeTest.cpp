// Decoding a screen's pictures together gives each the pixels it would have
// decoded alone; bad files and repeats are handled as one by one.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

namespace fs = std::filesystem;

// A w x h picture whose every pixel says which picture it is.
std::string writePicture(const fs::path& dir, int index, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(index * 20), 100, Uint8(255 - index), 200));
    std::string name = "p";  // (built in steps: GCC 12 warns falsely on "p" + to_string)
    name += std::to_string(index);
    name += ".png";
    std::string path = (dir / name).string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

TEST(TextureDecode, ManyPicturesAtOnceMatchOneByOneAndBadFilesWaitForTheirReport) {
    fs::path dir = fs::temp_directory_path() / ("wedding-decode-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<engine::RefPtr<engine::Texture>> together, alone;
    for (int i = 0; i < 12; ++i) {
        std::string path = writePicture(dir, i, 40 + i, 30);
        together.push_back(engine::Texture::fromFile(path));
        alone.push_back(engine::Texture::fromFile(path));
    }
    // A PNG header with nothing behind it: its size reads, its pixels never come.
    std::string broken = (dir / "broken.png").string();
    {
        std::ifstream good(dir / "p0.png", std::ios::binary);
        std::string head(33, '\0');
        good.read(head.data(), 33);
        std::ofstream(broken, std::ios::binary) << head;
    }
    auto bad = engine::Texture::fromFile(broken);
    ASSERT_TRUE(bad);

    std::vector<engine::Texture*> asked;
    for (auto& t : together) asked.push_back(t.get());
    asked.push_back(together[3].get());  // a picture shown twice in the frame
    asked.push_back(bad.get());
    asked.push_back(nullptr);
    engine::Texture::decodeAll(asked);

    for (size_t i = 0; i < together.size(); ++i) {
        ASSERT_TRUE(together[i]->isDecoded()) << i;
        SDL_Surface* a = together[i]->surface();
        SDL_Surface* b = alone[i]->surface();
        ASSERT_TRUE(b);
        ASSERT_EQ(a->w, b->w);
        ASSERT_EQ(a->format->format, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < a->h; ++y)
            ASSERT_EQ(0, std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                                     static_cast<Uint8*>(b->pixels) + y * b->pitch, size_t(a->w) * 4))
                << "picture " << i << " row " << y;
    }
    EXPECT_FALSE(bad->isDecoded());
    EXPECT_EQ(bad->surface(), nullptr) << "the broken picture fails where it is drawn, with its log line";
    fs::remove_all(dir);
}

// Pictures the decode threads premultiplied look the same as straight ones, on the renderer that
// blends premultiplied pictures and on the software one (which decodes them again straight).
TEST(TextureDecode, PremultipliedOnTheThreadsDrawsTheSameAsStraight) {
    fs::path dir = fs::temp_directory_path() / ("wedding-premul-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string a = writePicture(dir, 3, 64, 64), b = writePicture(dir, 4, 64, 64);
    for (bool accelerated : {true, false}) {
        auto display = accelerated ? engine::Display::createOffscreen(960, 640) : engine::Display::createSoftware(960, 640);
        ASSERT_TRUE(display);
        Uint32 straight = 0, premultiplied = 0;
        for (bool premultiply : {false, true}) {
            engine::Director::instance().reset();
            auto pa = engine::Texture::fromFile(a), pb = engine::Texture::fromFile(b);
            engine::Texture::decodeAll({pa.get(), pb.get()}, premultiply);
            EXPECT_EQ(premultiply, pa->isPremultiplied());
            auto scene = engine::Scene::create();
            auto sprite = engine::Sprite::createWithTexture(pa);
            sprite->setPosition({480, 320});
            scene->addChild(sprite);
            engine::Director::instance().runWithScene(scene);
            engine::Renderer renderer(*display);
            renderer.draw();
            SDL_Rect at{480, 320, 1, 1};
            SDL_RenderReadPixels(display->renderer(), &at, SDL_PIXELFORMAT_RGBA32, premultiply ? &premultiplied : &straight, 4);
        }
        EXPECT_EQ(straight, premultiplied) << (accelerated ? "accelerated" : "software");
        EXPECT_NE(straight, 0u);
    }
    engine::Director::instance().reset();
    fs::remove_all(dir);
}

}  // namespace
