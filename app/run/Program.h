#pragma once
// The `wedding` program: sets the engine up from the options, launches the
// game (or the demo), runs the window or the headless loop, and shuts down
// cleanly (the settings store closed before the process exits).

#include "app/run/Options.h"

namespace wedding {

// Exit statuses besides the game's own 0.
inline constexpr int kExitUsage = 2;         // bad options or script
inline constexpr int kExitMissingAsset = 3;  // --strict-assets found a miss
inline constexpr int kExitAutoplayFailed = 4;  // an autoplay stage did not complete

// Runs the program; returns the process exit status.
int runProgram(const Options& options);

// Limits the allocator to two arenas (the renderer's and the decoders' threads each kept
// one of their own full of freed pictures) and takes blocks of 256 KiB and more straight
// from the system (freed pictures return to it); called by runProgram, and by the bench.
void limitAllocatorArenas();

}  // namespace wedding
