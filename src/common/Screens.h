#pragma once
// The one table of screens: the main menu and the levels by number (those of
// the list of levels, levels/Levels.h, in the story's order). Screens start
// each other only through it, so no screen includes another. The shell, the
// one layer that knows every screen, fills it in at start-up
// (screens::installGameTable in shell/Screens.h, run by weddingMain).

#include <span>

#include "engine/base/Ref.h"

namespace engine {
class Scene;
}

namespace screens {

// A new main-menu scene (null before the table is filled in).
engine::RefPtr<engine::Scene> mainMenu();
// A new scene of level `number`, or null when there is no such level; while
// the level's files are still on their way, a screen that waits for them
// (common/FilesComing.h) and then gives way to the level.
engine::RefPtr<engine::Scene> level(int number);

// A level as a screen that offers every level shows it (the parents' corner), and the
// package of its files (the browser's; engine/files/Packages.h).
struct LevelCard {
    int number = 0;
    const char* picture = "";
    const char* package = "";
};
// Every level, in the story's order (none before the table is filled in).
std::span<const LevelCard> levels();

// What the shell fills in.
struct Table {
    engine::RefPtr<engine::Scene> (*mainMenu)() = nullptr;
    engine::RefPtr<engine::Scene> (*level)(int number) = nullptr;
    std::span<const LevelCard> levels = {};
};
void setTable(const Table& table);

}  // namespace screens
