#include "engine/render/QuadBatch.h"

namespace engine {

void QuadBatch::begin(SDL_Renderer* renderer) {
    renderer_ = renderer;
    texture_ = nullptr;
    vertices_.clear();
    drawCalls_ = 0;
    quads_ = 0;
}

void QuadBatch::add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&corners)[4]) {
    if (texture != texture_ || blend != blend_) {
        flush();
        texture_ = texture;
        blend_ = blend;
    }
    vertices_.insert(vertices_.end(), corners, corners + 4);
    ++quads_;
}

void QuadBatch::flush() {
    if (vertices_.empty() || !renderer_) return;
    int quadCount = int(vertices_.size() / 4);
    while (int(indices_.size()) < quadCount * 6) {
        int b = int(indices_.size() / 6) * 4;
        for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(b + k);
    }
    // Blend modes belong to the texture in SDL; a texture drawn two ways gets it set per run.
    SDL_BlendMode current;
    if (!texture_) SDL_SetRenderDrawBlendMode(renderer_, blend_);
    else if (SDL_GetTextureBlendMode(texture_, &current) == 0 && current != blend_)
        SDL_SetTextureBlendMode(texture_, blend_);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                       quadCount * 6);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace engine
