#pragma once
// The game as a player meets it: the `wedding` program in a real window (the
// display DISPLAY names; ./benchmark starts Xvfb when there is none), sound
// on (SDL's dummy device, for the game and the yardstick alike), Mesa's
// shader cache in a folder of the bench's own, warm or empty. Each figure is
// next to bare_sdl (bench/bare), the plainest SDL program that shows the same
// frame, run the same way in the same run.

#include <map>
#include <string>
#include <vector>

namespace bench {

// Writes what `screen` ("MainMenu" or a level's screen name) draws `atSec` into it, as bare_sdl
// reads it (the pictures and quads); returns the number of pictures, 0 if it failed. Uses its own
// offscreen surface.
int writeFrameFile(const std::string& assetRoot, const std::string& dataDir, const std::string& screen,
                   double atSec, const std::string& path);

struct StartUp {
    std::vector<double> gameMs, bareMs;  // launch to the first frame presented, one per run
    // When each step the programs mark ended, from the start of the process, one per run.
    std::map<std::string, std::vector<double>> gameSteps, bareSteps;
};

// `runs` launches of each side, taking turns: with a warm shader cache (one unmeasured launch
// first, the same data folder each time: a second launch) or an empty one (a fresh cache folder and
// data folder each time: a first-ever launch).
StartUp measureStartUp(const std::string& scratch, const std::string& frameFile, const std::string& music,
                       bool warmCache, int runs);

struct IdleCpu {
    double gameCpuPercent = 0, bareCpuPercent = 0;  // of one core, over the window; medians of the rounds
    double gamePresentsPerSec = 0;                  // what the game presented (the bare loop draws as many)
    double seconds = 0;
    int rounds = 0;
};

// The game left alone on a screen (`level` 0 for the main menu, else that level): the CPU time of
// the whole process over `seconds`, from 3 s after its first frame; then bare_sdl drawing the
// screen's frame as often per second as the game presented; `rounds` such turns.
IdleCpu measureIdle(const std::string& scratch, const std::string& frameFile, const std::string& music,
                    int level, double seconds, int rounds);

}  // namespace bench
