#pragma once
// A step for the levels' chains of waits that plays a named animation.

#include <string>

#include "engine/actions/Actions.h"

namespace engine {
class Timeline;
}  // namespace engine

// A step that plays `name` on the timeline, once or looping, when the chain reaches it.
engine::FinitePtr anim(engine::Timeline* timeline, std::string name, bool loop = false);
