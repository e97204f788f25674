#pragma once
// The venue's timings, named once: the level's chains wait them, its tests
// and its autoplay plan step by them.

namespace decoration::timing {

// The step buttons come in; the first pulses and answers this long after.
inline constexpr double kFirstStepSec = 3.0;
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
// A music stand or the plate put in place: its animation, the cheer, and
// what follows it (the next stand, the next step button, the petals).
inline constexpr double kPlaceMoveSec = 0.4;
inline constexpr double kPlacedCheerSec = 1.0;
inline constexpr double kPlacedNextSec = 1.0;

}  // namespace decoration::timing
