#pragma once
// Collects textured quads and draws each run of the same texture and blend
// with one SDL_RenderGeometry call. Its buffers are kept between frames.

#include <SDL.h>

#include <vector>

namespace engine {

class QuadBatch {
public:
    // Starts a frame on `renderer` (counters reset; buffers kept).
    void begin(SDL_Renderer* renderer);
    // Adds a quad: corners top-left, top-right, bottom-left, bottom-right, in SDL coordinates.
    void add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&corners)[4]);
    // Draws what was collected.
    void flush();
    // SDL_RenderGeometry calls made since begin().
    int drawCalls() const { return drawCalls_; }
    // Quads drawn since begin().
    int quads() const { return quads_; }

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // the quad pattern, grown as needed, never rebuilt
    int drawCalls_ = 0;
    int quads_ = 0;
};

}  // namespace engine
