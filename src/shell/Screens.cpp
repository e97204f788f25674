/*
 * Fills the shared screen table from the list of levels, so a screen can start a level by number
 * alone.
 */
#include "shell/Screens.h"

#include <vector>

#include "engine/scene/Scene.h"
#include "levels/Levels.h"
#include "menus/MainMenu.h"

namespace screens {
namespace {

engine::RefPtr<engine::Scene> gameLevel(int number) {
    const LevelEntry* level = levels::byNumber(number);
    // A number not in the list gives a null scene.
    return level ? level->create() : nullptr;
}

const std::vector<LevelCard>& levelCards() {
    // Built on the first call and kept for the process, so the returned reference stays valid.
    static const std::vector<LevelCard> cards = [] {
        std::vector<LevelCard> all;
        for (const LevelEntry* level : levels::all())
            all.push_back({level->number, level->cornerPicture, levels::folder(*level)});
        return all;
    }();
    return cards;
}

}  // namespace

void installGameTable() {
    setTable({.mainMenu = &MainMenu::createScene, .level = &gameLevel, .levels = levelCards()});
}

}  // namespace screens
