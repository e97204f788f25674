#include "app/input/Pointer.h"

namespace wedding {

namespace {

PointerTouch at(ScriptOp phase, const engine::Display& display, float windowX, float windowY) {
    SDL_FPoint p = display.windowToDesign(windowX, windowY);
    return {phase, {p.x, p.y}};
}

// A finger's point is a fraction of the window: in window coordinates, like the mouse's.
PointerTouch atFinger(ScriptOp phase, const engine::Display& display, const SDL_TouchFingerEvent& f) {
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(f.windowID)) SDL_GetWindowSize(window, &w, &h);
    return at(phase, display, f.x * float(w), f.y * float(h));
}

}  // namespace

std::optional<PointerTouch> Pointer::touch(const SDL_Event& e, const engine::Display& display) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || finger_) break;
            mouseDown_ = true;
            return at(ScriptOp::Down, display, float(e.button.x), float(e.button.y));
        case SDL_MOUSEMOTION:
            if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) break;
            return at(ScriptOp::Move, display, float(e.motion.x), float(e.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            mouseDown_ = false;
            return at(ScriptOp::Up, display, float(e.button.x), float(e.button.y));
        case SDL_FINGERDOWN:
            if (finger_ || mouseDown_) break;
            finger_ = e.tfinger.fingerId;
            return atFinger(ScriptOp::Down, display, e.tfinger);
        case SDL_FINGERMOTION:
            if (!finger_ || *finger_ != e.tfinger.fingerId) break;
            return atFinger(ScriptOp::Move, display, e.tfinger);
        case SDL_FINGERUP:
            if (!finger_ || *finger_ != e.tfinger.fingerId) break;
            finger_.reset();
            return atFinger(ScriptOp::Up, display, e.tfinger);
        default: break;
    }
    return std::nullopt;
}

}  // namespace wedding
