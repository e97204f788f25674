#pragma once
// The benchmark's pictures: a few 128x128 RGBA PNGs drawn in code and written
// to a scratch directory, so the engine loads them the way it loads the game's.

#include <string>
#include <vector>

namespace bench {

// Writes `count` pictures into `dir`; returns their full paths (empty on failure).
std::vector<std::string> writePictures(const std::string& dir, int count, int sizePx);

}  // namespace bench
