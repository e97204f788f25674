// Decoding a screen's pictures together: PNG inflation is most of a scene's
// build, and the pictures do not depend on each other.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/pictures/Texture.h"

namespace engine {

namespace {
#ifdef __EMSCRIPTEN__
constexpr unsigned kMaxDecodeThreads = 1;  // the browser build has no threads: all on this one
#else
constexpr unsigned kMaxDecodeThreads = 8;
#endif
std::atomic<unsigned> chosenThreads{0};  // 0: the default
}  // namespace

unsigned Texture::decodeThreads() {
    unsigned chosen = chosenThreads;
    return chosen ? chosen : std::min(kMaxDecodeThreads, std::max(1u, std::thread::hardware_concurrency()));
}

void Texture::setDecodeThreads(unsigned threads) { chosenThreads = threads; }

namespace {

// Colour times alpha, in place (an RGBA32 surface).
void premultiply(SDL_Surface* rgba) {
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        Uint8* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w * 4; x += 4) {
            unsigned a = p[x + 3];
            p[x + 0] = Uint8((p[x + 0] * a + 127) / 255);
            p[x + 1] = Uint8((p[x + 1] * a + 127) / 255);
            p[x + 2] = Uint8((p[x + 2] * a + 127) / 255);
        }
    }
    SDL_UnlockSurface(rgba);
}

}  // namespace

void Texture::decodeAll(const std::vector<Texture*>& textures, bool premultiplied) {
    std::vector<Texture*> todo;
    for (Texture* t : textures)
        if (t && !t->surface_ && !t->decodeFailed_ && !t->path_.empty()) todo.push_back(t);
    std::sort(todo.begin(), todo.end());
    todo.erase(std::unique(todo.begin(), todo.end()), todo.end());
    if (todo.size() < 2) return;  // surface() decodes a lone picture as well as a thread would
    // SDL_image sets its decoders up on first use; not from two threads at once.
    static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    (void)ready;

    std::vector<SDL_Surface*> decoded(todo.size(), nullptr);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < todo.size();) {
            decoded[i] = decodeFile(todo[i]->path_);
            if (decoded[i] && premultiplied) premultiply(decoded[i]);
        }
    };
    unsigned threads = std::min(decodeThreads(), unsigned(todo.size()));
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i)
        pool.emplace_back([&] {
            work();
            // SDL keeps an error buffer per thread and frees it only for its own threads.
            SDL_TLSCleanup();
        });
    work();
    for (std::thread& t : pool) t.join();
    for (size_t i = 0; i < todo.size(); ++i)
        if (decoded[i]) {
            todo[i]->adoptPixels(decoded[i]);
            todo[i]->premultiplied_ = premultiplied;
        }
}

}  // namespace engine
