#pragma once
// The one table of screens: the main menu and the levels by number
// (1 tailor shop, 2 breakfast, 3 decoration, 4 make-up, 5 wedding). Screens
// start each other only through it, so no screen includes another. The shell,
// the one layer that knows every screen, fills it in at start-up
// (screens::installGameTable in shell/Screens.h, run by weddingMain).

#include "engine/base/Ref.h"

namespace engine {
class Scene;
}

namespace screens {

// A new main-menu scene (null before the table is filled in).
engine::RefPtr<engine::Scene> mainMenu();
// A new scene of level `number`, or null when there is no such level; while
// the level's files are still on their way, a screen that waits for them
// (common/LevelComing.h) and then gives way to the level.
engine::RefPtr<engine::Scene> level(int number);

// What the shell fills in.
struct Table {
    engine::RefPtr<engine::Scene> (*mainMenu)() = nullptr;
    engine::RefPtr<engine::Scene> (*level)(int number) = nullptr;
};
void setTable(const Table& table);

}  // namespace screens
