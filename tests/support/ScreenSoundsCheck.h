#pragma once
// The outside check that a screen owns its sounds, over a `wedding` trace: no
// effect or voice line starts for a screen once it has begun to be left
// ("leave"), no looping one of it is still playing when the next screen comes
// ("scene"), and every effect is some screen's. A trace whose time starts
// again (the monkey opens the game again after a quit) is checked life by life.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace story {

struct ScreenSoundsCheck {
    std::vector<std::string> faults;  // one line each, with its time
    int leaves = 0;                   // screens begun to be left
    int loops = 0;                    // looping effects started
};

ScreenSoundsCheck checkScreenSounds(const std::vector<nlohmann::json>& trace);

}  // namespace story
