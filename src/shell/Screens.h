#pragma once
// The one table of screens: the main menu and the levels by number
// (1 tailor shop, 2 breakfast, 3 decoration, 4 make-up, 5 wedding). Screens
// start each other only through it, so no screen includes another.

#include "engine/base/Ref.h"

namespace engine {
class Scene;
}

namespace screens {

// A new main-menu scene.
engine::RefPtr<engine::Scene> mainMenu();
// A new scene of level `number`, or null when there is no such level.
engine::RefPtr<engine::Scene> level(int number);

}  // namespace screens
