/*
 * Animates textured quads on the CPU and hands them to SDL. update turns a time into corner
 * positions, rectangles and angles; draw uses the corners, drawCopies the rectangles and angles.
 * Call update before the first draw, as positions start at zero.
 */
#include "bench/BareSprites.h"

#include <cmath>

namespace bench {

// The textures stay the caller's and must outlive this object. Sizes come from motions_, since the
// parameter has been moved from.
BareSprites::BareSprites(std::vector<SDL_Texture*> textures, std::vector<SpriteMotion> motions, int designH)
    : textures_(std::move(textures)), motions_(std::move(motions)), designH_(float(designH)) {
    vertices_.resize(motions_.size() * 4);
    rects_.resize(motions_.size());
    angles_.resize(motions_.size());
    indices_.reserve(motions_.size() * 6);
    for (size_t q = 0; q < motions_.size(); ++q) {
        int b = int(q * 4);
        // Two triangles sharing the edge 1-2; quad 1 gets 4, 5, 6, 6, 5, 7.
        for (int k : {0, 1, 2, 2, 1, 3}) indices_.push_back(b + k);
    }
    for (size_t q = 0; q < motions_.size(); ++q) {
        SDL_Vertex* v = &vertices_[q * 4];
        const float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int k = 0; k < 4; ++k) {
            v[k].color = {255, 255, 255, 255};
            v[k].tex_coord = {uv[k][0], uv[k][1]};
        }
    }
}

void BareSprites::update(double t) {
    for (size_t q = 0; q < motions_.size(); ++q) {
        const SpriteMotion& m = motions_[q];
        double leg = pingPong(t, m.legSec);
        float cx = m.x + float(leg) * m.dx;
        float cy = m.y + float(leg) * m.dy;
        // The sign of spinSec gives the direction: -4 at t = 1 is -0.25 turns, or -90 degrees.
        double turns = std::fmod(t / m.spinSec, 1.0);
        double rad = turns * 2 * M_PI;
        float s = m.scaleHigh + float(pingPong(t, m.pulseSec)) * (m.scaleLow - m.scaleHigh);
        // Clockwise rotation in design space (y up), then flipped to SDL's y down.
        float c = float(std::cos(rad)), n = float(std::sin(rad));
        float hw = m.width * 0.5f * s, hh = m.height * 0.5f * s;
        // Top left, top right, bottom left, bottom right, the same order as the texture
        // coordinates.
        const float corners[4][2] = {{-hw, hh}, {hw, hh}, {-hw, -hh}, {hw, -hh}};
        // Unrotated, from its top left corner: with a height of 640, cy 100 and hh 64, the top is
        // 476.
        rects_[q] = {cx - hw, designH_ - cy - hh, 2 * hw, 2 * hh};
        angles_[q] = turns * 360;
        SDL_Vertex* v = &vertices_[q * 4];
        for (int k = 0; k < 4; ++k) {
            float px = corners[k][0], py = corners[k][1];
            float wx = cx + px * c + py * n;
            float wy = cy - px * n + py * c;
            v[k].position = {wx, designH_ - wy};
        }
    }
}

void BareSprites::draw(SDL_Renderer* renderer) {
    size_t start = 0;
    while (start < motions_.size()) {
        // Joins neighbours only, which keeps the drawing order: textures 0, 0, 1, 0 take three
        // calls.
        size_t end = start + 1;
        while (end < motions_.size() && motions_[end].texture == motions_[start].texture) ++end;
        // The vertex pointer moves to the run's first quad, so the indices can start from 0 for
        // any run.
        SDL_RenderGeometry(renderer, textures_[motions_[start].texture], &vertices_[start * 4],
                           int((end - start) * 4), indices_.data(), int((end - start) * 6));
        start = end;
    }
}

}  // namespace bench

namespace bench {

// With no centre given, SDL turns the picture about the middle of its rectangle, as update does
// with the corners.
void BareSprites::drawCopies(SDL_Renderer* renderer) {
    for (size_t q = 0; q < motions_.size(); ++q)
        SDL_RenderCopyExF(renderer, textures_[motions_[q].texture], nullptr, &rects_[q], angles_[q], nullptr,
                          SDL_FLIP_NONE);
}

}  // namespace bench
