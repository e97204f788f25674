#pragma once
// The characters' voice lines (the bride's and the others' expressions, their
// spoken lines, the bubbles' voices): at most one plays at a time, a new one
// taking over from the one before, and a screen that is being left starts
// none (a line queued on it, say at the end of a flight, stays silent).

#include <cstdint>

namespace voice {

// Whether an effect file is a voice line.
bool isVoiceLine(const char* file);
// Plays a voice line (stopping the one playing); 0 when the screen is being left.
uint32_t play(const char* file, bool loop);
// A scene change begins: the running screen is being left.
void leavingScreen();
// Every effect was stopped: no voice line plays.
void allStopped();

}  // namespace voice
