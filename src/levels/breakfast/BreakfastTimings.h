#pragma once
// The kitchen's timings, named once: the level's chains wait them, its tests
// and its autoplay plan step by them.

namespace breakfast::timing {

// The cabinet opens 1 s in and offers the sugar 1.5 s later.
inline constexpr double kDoorOpensSec = 1.0;
inline constexpr double kFirstOfferSec = 2.5;

// The beats of a drop sequence: the pour begins, ends with the reward, the
// voice follows, then the next item (or the oven door) comes.
struct Beats {
    double pourAfter, pourSec, voiceAfter, nextAfter;
    constexpr double total() const { return pourAfter + pourSec + voiceAfter + nextAfter; }
};
// The shelf: reward 1 s after the drop, praise and voice 2 s later, the next 0.5 s later.
inline constexpr Beats kShelf{0, 1.0, 2.0, 0.5};
// After the last thing on the shelf, the batter panel comes in and offers the sugar this long after.
inline constexpr double kBatterOfferedSec = 1.0;
// The batter: sugar, flour, milk, the mixer, the tin; the tin then opens the oven door and arms the oven.
inline constexpr Beats kBatter[5] = {{0.5, 3.5, 2.0, 0.5},
                                     {0.5, 3.0, 2.0, 0.5},
                                     {0.5, 3.0, 2.0, 0.5},
                                     {0.5, 3.5, 1.0, 2.0},
                                     {0.5, 1.0, 1.0, 2.0}};
inline constexpr double kOvenDoorSec = 2.5;
// The cream: poured, then two things dropped in.
inline constexpr Beats kCream[3] = {{0.5, 3.5, 2.0, 0.5}, {0, 1.0, 2.0, 0.5}, {0, 1.0, 2.0, 0.5}};

// The oven: its sound starts, the baking ends, the reward, the praise, the
// baking panel goes, and the knife is offered.
struct Oven {
    double sound, bake, reward, praise, panelGoes, knife;
    constexpr double total() const { return sound + bake + reward + praise + panelGoes + knife; }
};
inline constexpr Oven kOven{0.5, 4.0, 1.0, 2.0, 1.0, 2.0};

// A cut: the knife's sound starts, the cut ends, the praise, the board (after
// the first cut) or the cutting panel (after the second) goes, and the knife
// (or the cream's first thing) is offered.
struct Cut {
    double sound, cut, praise, goes, next;
    constexpr double total() const { return sound + cut + praise + goes + next; }
};
inline constexpr Cut kCut{0.5, 1.5, 1.0, 2.0, 2.0};

// The stove: its sound starts, the cooking ends, the reward, the praise, the
// paste drops into the piping bag, its sound, the bag is filled (a reward),
// the praise, the cream panel goes, the decoration buttons come and answer.
struct Stove {
    double sound, cook, reward, praise, paste, drop, filled, praiseAgain, panelGoes, buttonsCome, buttonsReady;
    constexpr double total() const {
        return sound + cook + reward + praise + paste + drop + filled + praiseAgain + panelGoes + buttonsCome +
               buttonsReady;
    }
};
inline constexpr Stove kStove{0.3333, 4.5, 1.0, 2.0, 1.0, 1.0, 2.0, 2.0, 1.0, 2.0, 1.5};

}  // namespace breakfast::timing
