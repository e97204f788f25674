#pragma once
// The yardstick for a game screen: what the renderer drew in a frame, kept as
// plain sprite records (picture, corners before the transform, the transform,
// colour, blend), and drawn again with bare SDL calls: the corners computed by
// hand, one SDL_RenderGeometry per run of the same picture and blend.

#include <SDL.h>

#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
class Renderer;
}  // namespace engine

namespace bench {

struct BareSprite {
    SDL_Texture* texture = nullptr;  // null: a black overlay (a fade) of colour.a
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    engine::AffineTransform world;    // local to design units
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the local rectangle
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    SDL_Color color{255, 255, 255, 255};
};

using BareFrame = std::vector<BareSprite>;

// What the renderer draws for the director's running scene (or fade) now, with its textures.
void captureFrame(engine::Renderer& renderer, BareFrame& out);
// How many quads that is (the bench's measure of how busy a moment is), without drawing.
int countQuads(engine::Node* scene);
// Clears to black and draws the frame with bare SDL calls, reusing `vertices`.
void drawBare(SDL_Renderer* sdl, const BareFrame& frame, float designH, std::vector<SDL_Vertex>& vertices,
              std::vector<int>& indices);

}  // namespace bench
