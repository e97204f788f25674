#pragma once
// Reading the promotion feed's documents: tagged values found by plain text
// search, and the picture addresses they may name. The documents come from
// outside, so nothing here trusts their shape.

#include <string>
#include <string_view>
#include <vector>

namespace feed {

// Values of every element whose name begins with `tag`, in document order:
// "<tag ...>" then the value up to "</tag" (or to the end when never closed), as is.
std::vector<std::string> valuesOf(std::string_view document, std::string_view tag);
// True for an http:// or https:// address (any letter case): the only ones the game fetches.
bool isWebAddress(std::string_view address);
// `address` made absolute: one starting with a single "/" takes the scheme and host of `documentUrl`.
std::string resolveAddress(std::string_view address, std::string_view documentUrl);

}  // namespace feed
