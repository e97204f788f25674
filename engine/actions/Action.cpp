#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    done_ = false;
    stopped_ = false;
    onStart();
}

void Action::cancel() {
    if (stopped_) return;
    stopped_ = true;
    onStop();
}

void FiniteAction::onStart() {
    elapsedSec_ = 0;
    onBegin();
}

double FiniteAction::step(double dtSec) {
    if (done_ || stopped_) return 0;
    elapsedSec_ += dtSec;
    if (elapsedSec_ >= durationSec_ - kTimeEpsilon) {
        done_ = true;
        update(1.0);
        // May be a hair below zero when the end fell within the epsilon: carried as is, so no drift.
        return elapsedSec_ - durationSec_;
    }
    update(std::max(0.0, elapsedSec_ / durationSec_));
    return 0;
}

void InstantAction::update(double progress) {
    if (ran_ || stopped_) return;
    ran_ = true;
    run();
}

}  // namespace engine
