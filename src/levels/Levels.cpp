#include "levels/Levels.h"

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

}  // namespace levels
