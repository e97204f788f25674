#include "engine/render/QuadBatch.h"

#include <cmath>

namespace engine {

namespace {

void useBlend(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend) {
    SDL_BlendMode current;
    if (!texture) SDL_SetRenderDrawBlendMode(renderer, blend);
    else if (SDL_GetTextureBlendMode(texture, &current) == 0 && current != blend)
        SDL_SetTextureBlendMode(texture, blend);
}

}  // namespace

void QuadBatch::begin(SDL_Renderer* renderer) {
    renderer_ = renderer;
    signature_ = 1469598103934665603ull;
    texture_ = nullptr;
    vertices_.clear();
    drawCalls_ = 0;
    quads_ = 0;
}

void QuadBatch::sign(const void* bytes, size_t size) {
    // FNV-1a: a frame's few thousand bytes in a few microseconds.
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) signature_ = (signature_ ^ p[i]) * 1099511628211ull;
}

void QuadBatch::add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&corners)[4]) {
    ++quads_;
    if (dryRun_) {
        sign(&texture, sizeof texture);
        sign(&blend, sizeof blend);
        sign(corners, sizeof corners);
        return;
    }
    if (rectangles_ && texture && copyRectangle(texture, blend, corners)) return;
    if (texture != texture_ || blend != blend_) {
        flush();
        texture_ = texture;
        blend_ = blend;
    }
    vertices_.insert(vertices_.end(), corners, corners + 4);
}

bool QuadBatch::copyRectangle(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&q)[4]) {
    const SDL_FPoint tl = q[0].position, tr = q[1].position, bl = q[2].position;
    const float ux = tr.x - tl.x, uy = tr.y - tl.y;  // along the top edge
    const float vx = bl.x - tl.x, vy = bl.y - tl.y;  // down the left edge
    const float w = std::hypot(ux, uy), h = std::hypot(vx, vy);
    if (w < 1e-3f || h < 1e-3f) return true;  // nothing to see
    // A sheared quad (non-uniform scale under a rotation) is no rectangle.
    if (std::fabs(ux * vx + uy * vy) > 1e-3f * w * h) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;

    float u0 = q[0].tex_coord.x, u1 = q[1].tex_coord.x, v0 = q[0].tex_coord.y, v1 = q[2].tex_coord.y;
    int flip = SDL_FLIP_NONE;
    if (u0 > u1) std::swap(u0, u1), flip ^= SDL_FLIP_HORIZONTAL;
    if (v0 > v1) std::swap(v0, v1), flip ^= SDL_FLIP_VERTICAL;
    // SDL turns clockwise on screen; the left edge of an unmirrored rectangle points a quarter turn on from the top.
    if (ux * vy - uy * vx < 0) flip ^= SDL_FLIP_VERTICAL;
    SDL_Rect src{int(std::lround(u0 * tw)), int(std::lround(v0 * th)), int(std::lround((u1 - u0) * tw)),
                 int(std::lround((v1 - v0) * th))};
    if (src.w <= 0 || src.h <= 0) return true;
    const float cx = tl.x + (ux + vx) * 0.5f, cy = tl.y + (uy + vy) * 0.5f;
    const SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    const double angle = std::atan2(uy, ux) * 180.0 / M_PI;

    flush();
    useBlend(renderer_, texture, blend);
    // SDL's software rotation is four times faster unfiltered (its geometry never filters either);
    // it reads the mode when it draws, so queued copies go out before the mode changes.
    const bool turned = std::fabs(std::remainder(angle, 360.0)) > 0.01;
    const SDL_ScaleMode wanted = turned ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode mode;
    if (SDL_GetTextureScaleMode(texture, &mode) == 0 && mode != wanted) {
        SDL_RenderFlush(renderer_);
        SDL_SetTextureScaleMode(texture, wanted);
    }
    const SDL_Color c = q[0].color;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++drawCalls_;
    return true;
}

void QuadBatch::flush() {
    if (vertices_.empty() || !renderer_ || dryRun_) return;
    int quadCount = int(vertices_.size() / 4);
    while (int(indices_.size()) < quadCount * 6) {
        int b = int(indices_.size() / 6) * 4;
        for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(b + k);
    }
    // Blend modes belong to the texture in SDL; a texture drawn two ways gets it set per run.
    useBlend(renderer_, texture_, blend_);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       quadCount * 6);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace engine
