#pragma once
// Collects textured quads and draws each run of the same texture and blend
// with one SDL_RenderGeometry call. Its buffers are kept between frames.
//
// On SDL's software renderer (rectangle mode) a quad that is a rectangle,
// turned or not, is drawn with SDL_RenderCopyExF instead: SDL 2.26's software
// geometry reads past some large pictures (a crash on full-screen backgrounds)
// and is slower. Turned rectangles are copied unfiltered, as SDL's software
// geometry would draw them, and four times faster. Only sheared quads go
// through geometry there.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class QuadBatch {
public:
    // Starts a frame on `renderer` (counters reset; buffers kept).
    void begin(SDL_Renderer* renderer);
    // Draws rectangles with SDL_RenderCopyExF rather than geometry (the software renderer).
    void setRectangleMode(bool on) { rectangles_ = on; }
    // A dry run draws nothing: it only sums up what would be drawn (signature()).
    void setDryRun(bool on) { dryRun_ = on; }
    // Adds something else the frame draws to the signature.
    void sign(const void* bytes, size_t size);
    // A digest of every quad added since begin() (texture, blend, corners): equal digests, equal frames.
    uint64_t signature() const { return signature_; }
    // Adds a quad: corners top-left, top-right, bottom-left, bottom-right, in SDL coordinates, one colour.
    void add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&corners)[4]);
    // Draws what was collected.
    void flush();
    // SDL draw calls made since begin().
    int drawCalls() const { return drawCalls_; }
    // Quads drawn since begin().
    int quads() const { return quads_; }

private:
    bool copyRectangle(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&corners)[4]);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;  // the quad pattern, grown as needed, never rebuilt
    int drawCalls_ = 0;
    int quads_ = 0;
    uint64_t signature_ = 0;
    bool rectangles_ = false;
    bool dryRun_ = false;
};

}  // namespace engine
