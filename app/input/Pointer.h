#pragma once
// The game's one touch, from the window's events: the left mouse button, or
// a finger on a touch screen (the browser on a phone or tablet). The mouse
// events SDL makes up from fingers are dropped, so a finger never touches
// twice.
//
// One finger at a time has the touch; another finger that comes down while
// it is held is ignored, unless the held one is resting: when it has stayed
// within kStillUnits of one point for kRestMs, the new finger takes the touch
// over (the resting one's touch is cancelled where it rests, the new one comes
// down), so a small child's palm or thumb resting on the picture never blocks
// the taps of the other hand, while a finger that drags keeps its drag.

#include <SDL.h>

#include <array>
#include <cstddef>
#include <optional>

#include "app/input/Script.h"
#include "engine/base/Types.h"
#include "engine/render/Display.h"

namespace wedding {

struct PointerTouch {
    ScriptOp phase;  // Down, Move, Up or Cancel
    engine::Vec2 point;  // design units
};

// What one event makes: nothing, one touch phase, or a resting finger's
// cancel followed by the new finger's down.
struct PointerTouches {
    std::array<PointerTouch, 2> phases{};
    std::size_t count = 0;

    const PointerTouch* begin() const { return phases.data(); }
    const PointerTouch* end() const { return phases.data() + count; }
    void add(PointerTouch t) { phases[count++] = t; }
};

class Pointer {
public:
    static constexpr Uint32 kRestMs = 500;
    static constexpr float kStillUnits = 10;

    // The touch phases this event makes.
    PointerTouches touch(const SDL_Event& e, const engine::Display& display);

private:
    struct Finger {
        SDL_FingerID id;
        engine::Vec2 at;         // where it is
        engine::Vec2 restingAt;  // where it has stayed since restingSince
        Uint32 restingSince;     // SDL's event time, in ms
    };

    bool mouseDown_ = false;
    std::optional<Finger> finger_;
};

}  // namespace wedding
