#pragma once
// The levels' named timings, for what plays a level from outside: an
// autoplay plan writes `wait shopping.tapeOffered + 0.9` where it waits for
// what a level does on its own clock, so the plan follows the level's value.
// Each level names its own in its entry; the kit's are kKitTimings.

#include <optional>
#include <string_view>

namespace levels {

// The seconds a level timing is named by ("shopping.tapeOffered"), or none.
std::optional<double> timing(std::string_view name);

}  // namespace levels
