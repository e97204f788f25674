#pragma once
// The engine set up for a run and shut down after it, and the game launched
// on it (or the demo).

#include <string>

#include "app/run/Options.h"

namespace wedding {

// The random seed, the asset policy, the trace's clock, the asset root, the host and the sound backend.
void configureEngine(const Options& options, const std::string& assetRoot);

// The writable folder and the settings store in it, and the promotion feed's addresses (empty
// options leave the store's in charge).
void openSettings(const Options& options);

// The game's first screen (the level asked for, the demo, or the main menu).
void launchGame(const Options& options);

// The trace's last event and the engine's services closed, the settings store last.
void shutDown(int code);

}  // namespace wedding
