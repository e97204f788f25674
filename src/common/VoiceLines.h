#pragma once
// The characters' voice lines (the bride's and the others' expressions, their
// spoken lines, the bubbles' voices, the cheers): at most one plays at a time,
// a new one taking over from the one before. Which files are voice lines is
// the asset build's own list (VoiceFiles.inc, written from the lines it makes),
// so a new line cannot be left out. Every sound of a screen, voices included,
// goes through ScreenSounds, which plays a line here.

#include <cstdint>

namespace voice {

// Whether an effect file is a voice line (as a screen names it: "sounds/..." or, through the search path, without).
bool isVoiceLine(const char* file);
// Plays a voice line for the screen `owner` (its scene's number), stopping the one playing.
uint32_t play(const char* file, bool loop, uint64_t owner);
// The screen `owner` is being left: its line stops.
void screenLeaving(uint64_t owner);
// Every effect was stopped: no voice line plays.
void allStopped();

}  // namespace voice
