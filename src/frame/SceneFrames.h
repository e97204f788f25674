#pragma once
// The frame of each level scene, side by side: positions, order of checks,
// home and next, the photo and the ads. A level starts from its row.

#include "frame/FrameConfig.h"

namespace frames {

// Level 1, the tailor shop.
FrameConfig shopping();
// Level 2, breakfast and the cake.
FrameConfig breakfast();
// Level 3, decorating the venue (its camera check runs among its gameplay checks).
FrameConfig decoration();
// Level 4, the bride's make-up.
FrameConfig makeUp();
// Level 5, the ceremony.
FrameConfig wedding();

}  // namespace frames
