#pragma once
// The ceremony's timings, named once: the level's chains wait them, its tests
// and its autoplay plan step by them.

namespace wedding::timing {

// The dress-up's category buttons come in, then answer (with the camera) this long after.
inline constexpr double kButtonsComeSec = 1.0;
inline constexpr double kButtonsReadySec = 2.5;

}  // namespace wedding::timing
