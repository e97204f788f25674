#pragma once
// Scene build time: from creating a screen (the texture cache emptied as the
// scenes do, layouts not parsed yet) to its first rendered frame, next to a
// bare loop that loads what that took with the libraries alone: the pictures
// the first frame uploaded (IMG_Load on as many threads as the engine decodes
// on, then SDL_CreateTextureFromSurface one by one) and the files it read
// (read whole, JSON or XML parsed), then that first frame drawn with bare SDL
// calls. Measured twice: with the engine's decode threads on both sides, and
// with one thread on both sides.

#include <string>

namespace engine {
class Display;
}

namespace bench {

struct BuildCost {
    double engineMs = 0, bareMs = 0;    // medians of the rounds, `threads` decoding on each side
    double engine1Ms = 0, bare1Ms = 0;  // the same with one thread on each side
    unsigned threads = 0;
    int pictures = 0, files = 0;      // what the first frame needed
};

// A screen by the bench's name ("MainMenu", a level's screen name); "LevelUp" is the popup
// opened over the level `over`.
BuildCost measureBuild(engine::Display& display, const std::string& assetRoot, const std::string& dataDir,
                       const std::string& screen, const std::string& over, int rounds);

}  // namespace bench
