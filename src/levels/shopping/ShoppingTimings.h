#pragma once
// The tailor shop's timings, named once: the level's chains wait them, its
// tests and its autoplay plan step by them.

namespace shopping::timing {

// The beats of the story: a line of talk, a turn of the characters.
inline constexpr double kTalkSec = 3.333;
inline constexpr double kTurnSec = 1.66666;
// The measuring screen comes in; the tape is offered this long after.
inline constexpr double kTapeOfferedSec = 1.3;
// A measurement's animation, before the next tape is offered.
inline constexpr double kMeasureSec = 2.0;
// A chalk stroke or a cut, with its looping sound.
inline constexpr double kStrokeSec = 3.333;
// The receipt prints (not the 3.333 s of the dialogues).
inline constexpr double kReceiptSec = 3.3333;
// Let go, a thing glides home, rests, and is offered again.
inline constexpr double kHomeSec = 0.2;
inline constexpr double kRestSec = 0.2;

}  // namespace shopping::timing
