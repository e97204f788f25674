#pragma once
// The venue's timings, named once: the level's chains wait them, its tests
// and its autoplay plan step by them.

namespace decoration::timing {

// The step buttons come in a second in.
inline constexpr double kGridInSec = 1.0;
// The step buttons come in; the first pulses and answers this long after.
inline constexpr double kFirstStepSec = 3.0;
// The book closed, its page starts turning this long after.
inline constexpr double kBookClosedSec = 0.3;
// The book's page turns, the venue cheers, and the page is offered after a little more.
inline constexpr double kPageTurnSec = 2.0;
inline constexpr double kPageOfferSec = 0.5;

// The book opens this long after its step button, to be closed.
inline constexpr double kBookOpensSec = 1.0;
// The next step button is offered this long after the page is taken, after
// the vases show, and after the table comes.
inline constexpr double kStepAfterPageSec = 1.0;
inline constexpr double kStepAfterVasesSec = 2.0;
inline constexpr double kStepAfterTableSec = 1.5;
// The first flower is offered this long after its step button; a flower
// dropped is placed this long after its move, and after the last one's cheer
// the vases show this long after.
inline constexpr double kFlowerOfferedSec = 1.0;
inline constexpr double kFlowerLandsSec = 1.0;
inline constexpr double kVasesSec = 2.0;
// The music stands come in this long after their step button, and the first
// is offered this long after that; the plate is offered this long after its
// step button.
inline constexpr double kStandsComeSec = 0.5;
inline constexpr double kStandOfferedSec = 1.5;
inline constexpr double kPlateOfferedSec = 1.0;
// The last petal laid: the plate's splash goes, then the table comes.
inline constexpr double kSplashGoesSec = 0.5;
inline constexpr double kTableComesSec = 0.3;
// A music stand or the plate put in place: its animation, the cheer, and
// what follows it (the next stand, the next step button, the petals).
inline constexpr double kPlaceMoveSec = 0.4;
inline constexpr double kPlacedCheerSec = 1.0;
inline constexpr double kPlacedNextSec = 1.0;

}  // namespace decoration::timing
