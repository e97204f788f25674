#include "shell/Screens.h"

#include "engine/scene/Scene.h"
#include "levels/Levels.h"
#include "menus/MainMenu.h"

namespace screens {
namespace {

engine::RefPtr<engine::Scene> gameLevel(int number) {
    const LevelEntry* level = levels::byNumber(number);
    return level ? level->create() : nullptr;
}

}  // namespace

void installGameTable() { setTable({.mainMenu = &MainMenu::createScene, .level = &gameLevel}); }

}  // namespace screens
