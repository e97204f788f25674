#pragma once
// The tailor shop's timings, named once: the level's chains wait them, its
// tests and its autoplay plan step by them.

namespace shopping::timing {

// The beats of the story: a line of talk, a turn of the characters.
inline constexpr double kTalkSec = 3.333;
inline constexpr double kTurnSec = 1.66666;
// A bubble comes in and its line is said this long after; one gone, the next
// beat follows this long after too.
inline constexpr double kBubbleSec = 1.0;
// A thing handed over in two bubbles: the girl brings it, the shopkeeper turns
// to it and holds it out (his first animation), she talks, he holds it out
// again (his second), she talks again, and the dialogue ends this long after
// his second animation.
inline constexpr double kHeldOutSec = kTurnSec + kBubbleSec + kTalkSec + kBubbleSec;
inline constexpr double kHandOverSec = 3 * kTurnSec + kBubbleSec + kTalkSec + kBubbleSec + kHeldOutSec;

// The colour confirmed: the grid goes, the iron screen goes with a cheer this
// long after, and the shoes' hand-over starts this long after that.
inline constexpr double kGridGoesSec = 1.0;
inline constexpr double kCheerSec = 1.0;
inline constexpr double kShoesOfferedSec = kGridGoesSec + kCheerSec + kHandOverSec;
// A thing put on the table is cheered this long after its move, and the next
// hand-over (or, after the necklace, her last bubble) starts this long after.
inline constexpr double kOnTableSec = 1.0;
inline constexpr double kAfterTableSec = 0.7;
inline constexpr double kNextOfferedSec = kOnTableSec + kAfterTableSec + kHandOverSec;
// After her last bubble, the card machine comes, and then the card.
inline constexpr double kAtmComesSec = 1.0;
inline constexpr double kCardComesSec = 1.0;
inline constexpr double kCardOfferedSec =
    kOnTableSec + kAfterTableSec + kBubbleSec + kTalkSec + kBubbleSec + kAtmComesSec + kCardComesSec;

// The entrance: the girl comes in half a second in and speaks a second later;
// the shopkeeper answers, the dress is handed over, the tape brought, and he
// measures a while before the measuring screen comes in.
inline constexpr double kGirlInSec = 0.5;
inline constexpr double kGirlSpeaksSec = 1.0;
inline constexpr double kMeasuringSec = 2.5;
// The measuring screen comes in; the tape is offered this long after.
inline constexpr double kTapeOfferedSec = 1.3;
// From the level's start until the tape is offered.
inline constexpr double kEntranceSec =
    kGirlInSec + kGirlSpeaksSec + 2 * kTalkSec + kHandOverSec + 2 * kTurnSec + kMeasuringSec + kTapeOfferedSec;
// A measurement's animation, before the next tape is offered.
inline constexpr double kMeasureSec = 2.0;
// After the last measurement, the measuring screen's end, the shirt cloth and
// the chalk each come this long after the one before.
inline constexpr double kMeasuredBeatSec = 1.0;
// A chalk stroke or a cut, with its looping sound.
inline constexpr double kStrokeSec = 3.333;
// After a stroke's reward, and after each animation that then brings the next
// thing in (the scissors, the next cloth, the machine), this long before the
// next tool is offered.
inline constexpr double kStrokeBeatSec = 1.0;
// Paid by card: the machine answers this long after the card goes in, and
// offers its button this long after that.
inline constexpr double kCardReadSec = 2.0;
inline constexpr double kAtmOfferSec = 0.7;
// The receipt prints (not the 3.333 s of the dialogues).
inline constexpr double kReceiptSec = 3.3333;
// Let go, a thing glides home, rests, and is offered again.
inline constexpr double kHomeSec = 0.2;
inline constexpr double kRestSec = 0.2;

}  // namespace shopping::timing
