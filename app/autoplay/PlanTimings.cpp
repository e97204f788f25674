/*
 * Lets a plan line wait for a time that a level defines, by looking the name up in the level
 * timings and adding an optional margin in seconds.
 */
#include "app/autoplay/PlanTimings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "levels/Timings.h"

namespace wedding {

bool isNamedWait(const std::vector<std::string>& words) {
    // Only the first character decides, so "wait 0.5" is no named wait. An empty quoted word gives
    // '\0' here, which is no letter either.
    return words.size() >= 2 && words[0] == "wait" && std::isalpha(static_cast<unsigned char>(words[1][0]));
}

std::optional<double> namedWaitSeconds(const std::vector<std::string>& words, std::string& why) {
    const std::optional<double> level = levels::timing(words[1]);
    if (!level) {
        why = "no level timing named " + words[1];
        return std::nullopt;
    }
    if (words.size() == 2) return *level;
    char* end = nullptr;
    const double margin = words.size() == 4 ? std::strtod(words[3].c_str(), &end) : NAN;
    if (words[2] != "+" || end == words[3].c_str() || *end || !std::isfinite(margin) || margin < 0) {
        why = "a named wait is wait NAME [+ S]";
        return std::nullopt;
    }
    return *level + margin;
}

}  // namespace wedding
