#pragma once
// The engine's small demo screen ("--demo"): a pulsing button and a spinning
// star from "demo/demo.csb"; tapping the button plays a click.

#include "engine/base/Ref.h"

namespace engine {
class Scene;
}

namespace wedding {

engine::RefPtr<engine::Scene> createDemoScene();

}  // namespace wedding
