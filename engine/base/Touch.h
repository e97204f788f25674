#pragma once
// One finger (or the mouse) on the screen, in design units, origin bottom left.

#include "engine/base/Types.h"

namespace engine {

class Touch {
public:
    Touch() = default;
    Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}
    int id() const { return id_; }
    // Where it is now / was at the last event / began.
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    // Moves it (the dispatcher does).
    void moveTo(Vec2 p) { previous_ = location_; location_ = p; }

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

}  // namespace engine
