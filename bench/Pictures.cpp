/*
 * Draws each picture pixel by pixel into an SDL surface, saves it as a PNG and collects the path.
 * The first surface or save that fails ends the run with an empty list, though pictures saved
 * before it stay on disk.
 */
#include "bench/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace bench {

std::vector<std::string> writePictures(const std::string& dir, int count, int sizePx) {
    static const Uint8 colours[][3] = {{240, 90, 120}, {90, 180, 240}, {250, 210, 80}, {120, 220, 140},
                                       {200, 130, 240}, {250, 150, 70}};
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, sizePx, sizePx, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) return {};
        const Uint8* c = colours[i % 6];
        float r = sizePx * 0.5f;
        for (int y = 0; y < sizePx; ++y) {
            // Rows are stepped by pitch, as SDL may pad them past sizePx * 4 bytes.
            Uint8* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < sizePx; ++x) {
                float dx = x + 0.5f - r, dy = y + 0.5f - r;
                float d = std::sqrt(dx * dx + dy * dy);
                // A disc with a soft rim and stripes, so rotation and filtering show.
                float a = std::fmin(1.0f, std::fmax(0.0f, r - d));
                // Squares of 16 pixels alternate between full and halved colour: x = 20, y = 5
                // gives 1 + 0, odd, so halved.
                bool stripe = (x / 16 + y / 16) % 2 == 0;
                row[x * 4 + 0] = Uint8(stripe ? c[0] : c[0] / 2);
                row[x * 4 + 1] = Uint8(stripe ? c[1] : c[1] / 2);
                row[x * 4 + 2] = Uint8(stripe ? c[2] : c[2] / 2);
                row[x * 4 + 3] = Uint8(a * 255);
            }
        }
        std::string path = dir + "/bench" + std::to_string(i) + ".png";
        bool ok = IMG_SavePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
        if (!ok) return {};
        paths.push_back(path);
    }
    return paths;
}

}  // namespace bench
