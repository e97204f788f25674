#pragma once
// How each benchmark sprite moves: back and forth along a line, spinning, and
// pulsing in size. The engine scene runs it as actions; the bare SDL scene
// computes it by hand from the time, so both draw the same thing.

#include <cmath>
#include <vector>

namespace bench {

struct SpriteMotion {
    int texture = 0;
    float x = 0, y = 0;         // start position, design units
    float dx = 0, dy = 0;       // one leg of the back-and-forth move
    double legSec = 1;          // time of one leg
    double spinSec = 2;         // time of one full turn
    float scaleLow = 0.6f, scaleHigh = 1.2f;
    double pulseSec = 0.8;      // time from one scale to the other
    float width = 128, height = 128;
};

// Triangle wave: 0 at t=0, 1 after one `legSec`, back to 0 after two.
inline double pingPong(double t, double legSec) {
    double u = std::fmod(t / legSec, 2.0);
    return u < 1 ? u : 2 - u;
}

// 200 sprites (or `count`) spread over the screen, using `textures` pictures in runs.
std::vector<SpriteMotion> makeMotions(int count, int textures, int designW, int designH);

}  // namespace bench
