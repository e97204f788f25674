#pragma once
// When each step of the start-up ended, for the benchmark: with WEDDING_FRAME_STATS in the
// environment the window prints them on standard error with its first frame, as
// "steps: NAME NS NAME NS ..." (the steady clock, nanoseconds). Any thread may mark a step.

#include <string>

namespace wedding {

// Notes that `step` ended now (nothing unless WEDDING_FRAME_STATS is set).
void markStartUpStep(const char* step);
// The steps so far, as the line above.
std::string startUpStepsLine();
// True when WEDDING_FRAME_STATS is set.
bool frameStatsWanted();

}  // namespace wedding
