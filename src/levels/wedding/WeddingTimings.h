#pragma once
// The ceremony's timings, named once: the level's chains wait them, its tests
// and its autoplay plan step by them.

namespace wedding::timing {

// The dress-up's category buttons come in, then answer (with the camera) this long after.
inline constexpr double kButtonsComeSec = 1.0;
inline constexpr double kButtonsReadySec = 2.5;

// The walk to the ceremony, from the tick: the cheer, the groom walks out, the
// gate opens, the couple steps out and comes, the scene answers again, the
// book comes, and the pen is offered.
struct Arrival {
    double cheer, walkOut, gateOpens, coupleSteps, unlock, bookComes, penOffered;
    constexpr double total() const { return cheer + walkOut + gateOpens + coupleSteps + unlock + bookComes + penOffered; }
};
inline constexpr Arrival kArrival{1.0, 2.0, 2.0, 1.3333, 2.0, 1.0, 2.0};

}  // namespace wedding::timing
