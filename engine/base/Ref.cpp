#include "engine/base/Ref.h"

#include <cassert>

namespace engine {

void Ref::release() {
    assert(refs_ > 0);
    if (--refs_ == 0) delete this;
}

Ref::~Ref() {
    if (alive_) {
        alive_->alive = false;
        dropAlive(alive_);
    }
}

void Ref::dropAlive(Alive* alive) {
    if (--alive->handles == 0) delete alive;
}

Ref::Alive* Ref::aliveFlag() {
    // The object itself holds one handle until it dies.
    if (!alive_) alive_ = new Alive{1, true};
    return alive_;
}

}  // namespace engine
