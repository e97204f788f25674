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

// The register signed: the cheer, the couple turns and the pen goes, the
// scene answers again as the table comes, and the knife is offered.
struct Signed {
    double cheer, pen, unlock, knife;
    constexpr double total() const { return cheer + pen + unlock + knife; }
};
inline constexpr Signed kSigned{0.5, 2.0, 1.0, 1.5};

// The cake cut: the knife's sound, its end, the couple turns, and the bride's
// piece is offered.
struct Cut {
    double sound, hush, couple, piece;
    constexpr double total() const { return sound + hush + couple + piece; }
};
inline constexpr Cut kCut{0.3333, 2.0, 1.0, 1.0};

// A piece dropped: the bite, the cheer, and then what comes next (the groom's
// piece at once; after his, the table goes, the scene answers again, and the
// ring is offered).
struct Bite {
    double bite, cheer, next;
    constexpr double total() const { return bite + cheer + next; }
};
inline constexpr Bite kBite{0.3333, 1.0, 2.0};
struct RingComes {
    double unlock, ring;
    constexpr double total() const { return unlock + ring; }
};
inline constexpr RingComes kRingComes{1.0, 1.5};

}  // namespace wedding::timing
