#pragma once
// What every level's plan may wait for by name, besides the level's own
// timings (LevelEntry): what the kit itself does on its clock.

#include "levels/kit/LevelEntry.h"
#include "levels/kit/PickCarrier.h"

// A picture picked from the picker (the kitchen's toppings, the groom's garments) settles onto its place.
inline constexpr NamedTiming kKitTimings[] = {
    {"picker.settle", PickCarrier::kSettleSec},
};
