#pragma once
// Level 1, the tailor shop, as the rest of the game knows it: its entry in the list of
// levels (its number, scene, frame row, plan timings and plan) and its frame's row.

#include "frame/FrameConfig.h"
#include "levels/kit/LevelEntry.h"

namespace shopping {

const LevelEntry& level();
FrameConfig frame();

}  // namespace shopping
