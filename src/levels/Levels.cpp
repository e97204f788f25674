/*
 * Looks levels up by walking the list in order, so the first match wins.
 */
#include "levels/Levels.h"

#include <cstddef>

namespace levels {

const LevelEntry* byNumber(int number) {
    for (const LevelEntry* level : all())
        if (level->number == number) return level;
    return nullptr;
}

const LevelEntry* byScene(std::string_view sceneName) {
    for (const LevelEntry* level : all())
        if (level->sceneName == sceneName) return level;
    return nullptr;
}

const char* folder(const LevelEntry& level) {
    const auto list = all();
    // Matched by address, so a copy of an entry is not found; the index then serves folders() too.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == &level) return folders()[i];
    return "";
}

}  // namespace levels
