#pragma once
// A line of text for the grown-ups (a folder's path), drawn from a sheet of
// glyphs ("parents/glyphs.png": the printable ASCII characters in one row of
// equal cells). Any other byte shows as '?'; a line wider than it may be keeps
// its start and its end, with "..." between.

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace parents {

inline constexpr float kGlyphWidth = 12, kGlyphHeight = 24;

// The text as a node of one sprite a character, its content size the line's; anchored at its centre.
engine::RefPtr<engine::Node> textLine(const std::string& text, float maxWidth);

}  // namespace parents
