#pragma once
// The screen between a level asked for and its files (the browser fetches a
// level's package behind the main menu's; engine/files/Packages.h): black,
// under the page's loading bar, nothing to touch. Each frame it asks again;
// once the files are in place the level itself fades in. It names no screen,
// so the trace and the autoplay take it for a pause between two.

#include "engine/base/Ref.h"

namespace engine {
class Scene;
}

namespace screens {

engine::RefPtr<engine::Scene> levelComing(int number);

}  // namespace screens
