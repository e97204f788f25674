#pragma once
// The benchmark's yardstick: the same animated sprites drawn with bare SDL
// calls (vertices filled by hand, one SDL_RenderGeometry per run of a texture).

#include <SDL.h>

#include <vector>

#include "bench/SpriteMotion.h"

namespace bench {

class BareSprites {
public:
    // `textures[i]` is the picture of sprites whose motion says texture i.
    BareSprites(std::vector<SDL_Texture*> textures, std::vector<SpriteMotion> motions, int designH);
    // Moves every sprite to where it is at `timeSec`.
    void update(double timeSec);
    // Draws them all with SDL_RenderGeometry.
    void draw(SDL_Renderer* renderer);
    // Draws them one by one with SDL_RenderCopyExF (the software renderer's fast path).
    void drawCopies(SDL_Renderer* renderer);

private:
    std::vector<SDL_Texture*> textures_;
    std::vector<SpriteMotion> motions_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_FRect> rects_;
    std::vector<double> angles_;
    float designH_;
};

}  // namespace bench
