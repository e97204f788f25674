#pragma once
// A plan's wait for what a level does on its own clock, by the level's name
// for it: `wait shopping.tapeOffered + 0.9` waits the level's value and a
// margin, so a plan never restates a level's timing.

#include <optional>
#include <string>
#include <vector>

namespace wedding {

// Whether a plan line's words are a named wait (`wait NAME [+ S]`, NAME not a number).
bool isNamedWait(const std::vector<std::string>& words);
// Its seconds, or none with why (an unknown name, a margin that is no number).
std::optional<double> namedWaitSeconds(const std::vector<std::string>& words, std::string& why);

}  // namespace wedding
