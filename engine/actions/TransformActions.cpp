#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
float lerp(float a, float b, double p) { return static_cast<float>(a + (b - a) * p); }
Vec2 lerp(Vec2 a, Vec2 b, double p) { return {lerp(a.x, b.x, p), lerp(a.y, b.y, p)}; }
}  // namespace

void MoveTo::onBegin() { from_ = target_->position(); }
void MoveTo::update(double p) { if (target_) target_->setPosition(lerp(from_, to_, p)); }

// Relative: each step adds only what it has not added yet, so the node may be
// placed elsewhere meanwhile (a hint hand moved while it sways) and keeps it.
void MoveBy::onBegin() {
    from_ = target_->position();
    last_ = from_;
}
void MoveBy::update(double p) {
    if (!target_) return;
    // Moved by someone else since the last step: move on from there.
    if (!(target_->position() == last_)) from_ = from_ + (target_->position() - last_);
    last_ = lerp(from_, from_ + delta_, p);
    target_->setPosition(last_);
}

void ScaleTo::onBegin() { fromX_ = target_->scaleX(); fromY_ = target_->scaleY(); }
void ScaleTo::update(double p) {
    if (target_) target_->setScale(lerp(fromX_, toX_, p), lerp(fromY_, toY_, p));
}

void RotateTo::onBegin() {
    from_ = target_->rotation();
    // The short way round.
    delta_ = std::remainder(to_ - from_, 360.0f);
}
void RotateTo::update(double p) {
    if (!target_) return;
    target_->setRotation(p >= 1 ? to_ : lerp(from_, from_ + delta_, p));
}

void RotateBy::onBegin() { from_ = target_->rotation(); }
void RotateBy::update(double p) { if (target_) target_->setRotation(lerp(from_, from_ + delta_, p)); }

}  // namespace engine
