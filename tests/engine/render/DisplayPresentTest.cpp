// Presenting on the accelerated offscreen surface hands the frame over: memory
// stays flat over many frames that switch pictures on every draw call.
#include <gtest/gtest.h>

#include <SDL.h>
#include <malloc.h>

#include <vector>

#include "engine/render/Display.h"
#include "engine/render/GpuTexture.h"

namespace {

// Regression: llvmpipe queued every unflushed frame, ~60 KiB per texture switch, to 1.5 GiB in a level.
TEST(DisplayPresent, OffscreenFramesDoNotPileUpInTheDriver) {
    auto display = engine::Display::createOffscreen(960, 640);
    ASSERT_TRUE(display);
    if (!display->accelerated()) GTEST_SKIP() << "no accelerated offscreen surface here";
    SDL_Renderer* r = display->renderer();
    engine::BlendModes modes = engine::chooseBlendModes(r);
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < 4; ++i) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        textures.push_back(engine::uploadSurface(r, s, modes));
        SDL_FreeSurface(s);
    }
    auto frames = [&](int count) {
        for (int f = 0; f < count; ++f) {
            SDL_RenderClear(r);
            for (int i = 0; i < 60; ++i) {
                float x = float(10 + i);
                SDL_Vertex v[4] = {{{x, 10}, {255, 255, 255, 255}, {0, 0}},
                                   {{x + 100, 10}, {255, 255, 255, 255}, {1, 0}},
                                   {{x, 110}, {255, 255, 255, 255}, {0, 1}},
                                   {{x + 100, 110}, {255, 255, 255, 255}, {1, 1}}};
                const int indices[6] = {0, 1, 2, 2, 1, 3};
                SDL_RenderGeometry(r, textures[i % 4], v, 4, indices, 6);
            }
            display->present();
        }
    };
    frames(10);  // the driver's own buffers settle
    size_t before = mallinfo2().uordblks;
    frames(100);
    size_t after = mallinfo2().uordblks;
    // Unflushed, these 6,000 switches kept about 350 MiB.
    EXPECT_LT(after > before ? after - before : 0, size_t(32) << 20);
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
}

}  // namespace
