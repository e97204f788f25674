#pragma once
// What the rest of the game knows of a level, in one entry its own folder
// defines (levels/<level>/<Level>Level.cpp) and the list of levels gathers
// (levels/Levels.h): the shell starts it by its number, the autoplay
// and the trace know it by its scene's name, the frame's tests read its row,
// a plan waits by its timings' names, and the parents' corner shows its picture.

#include <span>
#include <string_view>

#include "engine/base/Ref.h"
#include "frame/FrameConfig.h"

namespace engine {
class Scene;
}  // namespace engine

// A timing a plan waits by name (`wait shopping.tapeOffered + 0.9`): the
// seconds the level's chains wait, so the plan follows the level's value.
struct NamedTiming {
    std::string_view name;
    double seconds = 0;
};

struct LevelEntry {
    // In the story's order, from 1: what the level-complete popup and the next buttons start.
    int number = 0;
    // Its scene's screen name, as the trace and the autoplay's story name it ("GamePlaySceneShopping").
    const char* sceneName = "";
    // A new scene holding the level.
    engine::RefPtr<engine::Scene> (*create)() = nullptr;
    // Its frame's row: buttons, order of checks, home and next, photo, ads.
    FrameConfig (*frame)() = nullptr;
    // What a plan may wait for by name; each name begins with the level's own ("shopping.").
    std::span<const NamedTiming> timings = {};
    // Its autoplay plan, autoplay/<plan>.plan, played on the story's first visit.
    const char* plan = "";
    // Its picture in the parents' corner, which starts it from there ("parents/levels/shopping.png", drawn by
    // tools/assets/art/parents.py; the corner puts the level's number on it).
    const char* cornerPicture = "";
};
