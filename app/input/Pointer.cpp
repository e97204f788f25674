/*
 * Turns SDL mouse and finger events into Down, Move, Up and Cancel phases in design units, at most
 * two per event. A held mouse button and a held finger shut each other out, so events must arrive
 * in order for each touch to end before another begins.
 */
#include "app/input/Pointer.h"

#include <cmath>

namespace wedding {

namespace {

PointerTouch at(ScriptOp phase, const engine::Display& display, float windowX, float windowY) {
    SDL_FPoint p = display.windowToDesign(windowX, windowY);
    return {phase, {p.x, p.y}};
}

// A finger's point is a fraction of the window: in window coordinates, like the mouse's.
PointerTouch atFinger(ScriptOp phase, const engine::Display& display, const SDL_TouchFingerEvent& f) {
    // windowToDesign takes window coordinates, so the fraction is scaled by the window's size; the
    // output size stands in when there is no window.
    int w = display.outputWidth(), h = display.outputHeight();
    if (SDL_Window* window = display.window()) SDL_GetWindowSize(window, &w, &h);
    return at(phase, display, f.x * float(w), f.y * float(h));
}

bool resting(engine::Vec2 from, engine::Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y) <= Pointer::kStillUnits;
}

}  // namespace

PointerTouches Pointer::touch(const SDL_Event& e, const engine::Display& display) {
    PointerTouches out;
    const auto held = [&] { return finger_ && e.tfinger.fingerId == finger_->id; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || finger_) break;
            mouseDown_ = true;
            out.add(at(ScriptOp::Down, display, float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) break;
            out.add(at(ScriptOp::Move, display, float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            // A press ignored while a finger was held left mouseDown_ false, so its release makes
            // no stray Up.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            mouseDown_ = false;
            out.add(at(ScriptOp::Up, display, float(e.button.x), float(e.button.y)));
            break;
        case SDL_FINGERDOWN: {
            if (mouseDown_) break;
            if (finger_) {
                // With a rest since 1000 ms, a new finger at 1400 is ignored and one at 1500 takes
                // over. The unsigned difference stays right when the timestamp wraps.
                if (e.tfinger.timestamp - finger_->restingSince < kRestMs) break;
                out.add({ScriptOp::Cancel, finger_->at});
            }
            const PointerTouch down = atFinger(ScriptOp::Down, display, e.tfinger);
            finger_ = Finger{e.tfinger.fingerId, down.point, down.point, e.tfinger.timestamp};
            out.add(down);
            break;
        }
        case SDL_FINGERMOTION: {
            if (!held()) break;
            const PointerTouch move = atFinger(ScriptOp::Move, display, e.tfinger);
            finger_->at = move.point;
            // Measured from the rest point, not the last event, so a slow drag still counts: steps
            // of 3 units pass at 3, 6 and 9, and 12 restarts the clock.
            if (!resting(finger_->restingAt, move.point)) {
                finger_->restingAt = move.point;
                finger_->restingSince = e.tfinger.timestamp;
            }
            out.add(move);
            break;
        }
        case SDL_FINGERUP:
            if (!held()) break;
            finger_.reset();
            out.add(atFinger(ScriptOp::Up, display, e.tfinger));
            break;
        default: break;
    }
    return out;
}

}  // namespace wedding
