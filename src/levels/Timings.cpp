/*
 * Finds a timing by its full name, in the kit's table first, then level by level in the list's
 * order.
 */
#include "levels/Timings.h"

#include "levels/kit/KitTimings.h"
#include "levels/Levels.h"

namespace levels {

namespace {
std::optional<double> find(std::span<const NamedTiming> timings, std::string_view name) {
    for (const NamedTiming& t : timings)
        if (t.name == name) return t.seconds;
    return std::nullopt;
}
}  // namespace

std::optional<double> timing(std::string_view name) {
    // A kit timing therefore hides a level's of the same name.
    if (auto seconds = find(kKitTimings, name)) return seconds;
    for (const LevelEntry* level : all())
        if (auto seconds = find(level->timings, name)) return seconds;
    return std::nullopt;
}

}  // namespace levels
