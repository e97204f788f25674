#pragma once
// The list of levels: each level's entry (LevelEntry), defined in its own
// folder, in the story's order. Whatever starts, names or plays a level from
// outside asks here: the shell's table of screens, the autoplay's story, the
// program's options, the plan timings, the frame's tests, the browser's
// packages (by folder). The list is written from the levels in
// src/levels/CMakeLists.txt (see docs/architecture.md, "Adding a level").

#include <span>
#include <string_view>

#include "levels/kit/LevelEntry.h"

namespace levels {

// Every level, in the story's order (their numbers from 1).
std::span<const LevelEntry* const> all();
// The level of a number, or null.
const LevelEntry* byNumber(int number);
// The level whose scene has this screen name, or null (the main menu, a popup).
const LevelEntry* byScene(std::string_view sceneName);
// The name of a level's folder (src/levels/<folder>/): the browser build's package of the
// level's own files has that name (web/packages.txt). "" for an entry not in the list.
const char* folder(const LevelEntry& level);
// Every level's folder, in the order of all().
std::span<const char* const> folders();

}  // namespace levels
