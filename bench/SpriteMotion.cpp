/*
 * Spreads the sprites over a grid of 20 columns and derives every motion from the sprite's index
 * alone, so equal arguments give equal scenes.
 */
#include "bench/SpriteMotion.h"

namespace bench {

std::vector<SpriteMotion> makeMotions(int count, int textures, int designW, int designH) {
    std::vector<SpriteMotion> out;
    out.reserve(count);
    const int columns = 20;
    // Rounded up, so 41 sprites get 3 rows.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        SpriteMotion m;
        // Runs of the same picture, as a game's layers tend to have.
        m.texture = i * textures / count;
        m.x = (i % columns + 0.5f) * designW / columns;
        m.y = (i / columns + 0.5f) * designH / rows;
        m.dx = 40.0f * float((i % 7) - 3);
        m.dy = 30.0f * float((i % 5) - 2);
        m.legSec = 0.7 + 0.1 * (i % 6);
        // The sign alternates, so neighbours turn opposite ways.
        m.spinSec = (i % 2 ? 1.0 : -1.0) * (1.5 + 0.25 * (i % 4));
        m.pulseSec = 0.5 + 0.1 * (i % 5);
        out.push_back(m);
    }
    return out;
}

}  // namespace bench
