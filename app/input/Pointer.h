#pragma once
// The game's one touch, from the window's events: the left mouse button, or
// the first finger on a touch screen (the browser on a phone or tablet). The
// mouse events SDL makes up from fingers are dropped, so a finger never
// touches twice; other fingers are ignored while one is down.

#include <SDL.h>

#include <optional>

#include "app/input/Script.h"
#include "engine/base/Types.h"
#include "engine/render/Display.h"

namespace wedding {

struct PointerTouch {
    ScriptOp phase;  // Down, Move or Up
    engine::Vec2 point;  // design units
};

class Pointer {
public:
    // The touch phase this event makes, if it makes one.
    std::optional<PointerTouch> touch(const SDL_Event& e, const engine::Display& display);

private:
    bool mouseDown_ = false;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace wedding
