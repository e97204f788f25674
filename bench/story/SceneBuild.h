#pragma once
// Scene build time: from creating a screen (the texture cache emptied as the
// scenes do, layouts not parsed yet) to its first rendered frame, next to a
// bare loop that loads what that took with the libraries alone, one after the
// other: the pictures the first frame uploaded (IMG_Load,
// SDL_CreateTextureFromSurface) and the files it read (read whole, JSON or XML
// parsed), then that first frame drawn with bare SDL calls.

#include <string>

namespace engine {
class Display;
}

namespace bench {

struct BuildCost {
    double engineMs = 0, bareMs = 0;  // medians of the rounds
    int pictures = 0, files = 0;      // what the first frame needed
};

// A screen by the bench's name ("MainMenu", a level's screen name); "LevelUp" is the popup
// opened over the level `over`.
BuildCost measureBuild(engine::Display& display, const std::string& assetRoot, const std::string& dataDir,
                       const std::string& screen, const std::string& over, int rounds);

}  // namespace bench
