/*
 * Fills the shared screen table with the main menu's factory and a function from level number to
 * scene, so callers can start a screen without including its class.
 */
#include "shell/Screens.h"

#include "engine/scene/Scene.h"
#include "levels/breakfast/GamePlaySceneBreakfast.h"
#include "levels/decoration/GamePlaySceneDecoration.h"
#include "levels/makeup/GamePlaySceneMakeUp.h"
#include "levels/shopping/GamePlaySceneShopping.h"
#include "levels/wedding/GamePlaySceneWedding.h"
#include "menus/MainMenu.h"

namespace screens {
namespace {

engine::RefPtr<engine::Scene> gameLevel(int number) {
    switch (number) {
        case 1: return GamePlaySceneShopping::createScene();
        case 2: return GamePlaySceneBreakfast::createScene();
        case 3: return GamePlaySceneDecoration::createScene();
        case 4: return GamePlaySceneMakeUp::createScene();
        case 5: return GamePlaySceneWedding::createScene();
        // Numbers outside 1 to 5, such as 0 or 6, give a null scene, which callers must expect.
        default: return nullptr;
    }
}

}  // namespace

void installGameTable() { setTable({.mainMenu = &MainMenu::createScene, .level = &gameLevel}); }

}  // namespace screens
