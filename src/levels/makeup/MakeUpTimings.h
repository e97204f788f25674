#pragma once
// The make-up's timings, named once: the level's chains wait them, its tests
// and its autoplay plan step by them.

namespace makeup::timing {

// The things come in half a second in, and the category buttons pulse half a
// second later.
inline constexpr double kItemsComeSec = 0.5;
inline constexpr double kButtonsPulseSec = 0.5;
// An earring or a lens flies from the picker onto the face.
inline constexpr double kFlightSec = 0.7;
// The touch gate stays closed a little after an item has landed.
inline constexpr double kGateAfterLandingSec = 0.5;
// A new tool comes to the rest point; a tool put down goes back.
inline constexpr double kToRestSec = 0.5;
inline constexpr double kBackToRestSec = 0.25;
// The bride's happy loop runs once round before she breathes calmly again.
inline constexpr double kHappySec = 3.083;

}  // namespace makeup::timing
