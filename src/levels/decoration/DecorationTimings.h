#pragma once
// The venue's timings, named once: the level's chains wait them, its tests
// and its autoplay plan step by them.

namespace decoration::timing {

// The step buttons come in; the first pulses and answers this long after.
inline constexpr double kFirstStepSec = 3.0;
// The book's page turns, the venue cheers, and the page is offered after a little more.
inline constexpr double kPageTurnSec = 2.0;
inline constexpr double kPageOfferSec = 0.5;

}  // namespace decoration::timing
