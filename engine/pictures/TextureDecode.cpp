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
constexpr unsigned kMaxDecodeThreads = 8;
}

void Texture::decodeAll(const std::vector<Texture*>& textures) {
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
        for (size_t i; (i = next++) < todo.size();) decoded[i] = decodeFile(todo[i]->path_);
    };
    unsigned threads = std::min<unsigned>({kMaxDecodeThreads, std::max(1u, std::thread::hardware_concurrency()),
                                           unsigned(todo.size())});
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
        if (decoded[i]) todo[i]->adoptPixels(decoded[i]);
}

}  // namespace engine
