/*
 * Changes how a node looks: opacity, colour, bar fill, visibility and presence in its parent. The
 * timed actions read the start value in onBegin() and blend from it at each update, so progress
 * can move freely in both directions.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressBar.h"

namespace engine {
namespace {
uint8_t lerpByte(uint8_t a, uint8_t b, double p) {
    // Blended as a double, so falling values work, then clamped because eases overshoot: 200 to
    // 255 at 1.1 gives 260.5, stored as 255 instead of wrapping.
    const double v = a + (static_cast<double>(b) - a) * p;
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

void FadeTo::onBegin() { from_ = target_->opacity(); }
void FadeTo::update(double p) { if (target_) target_->setOpacity(lerpByte(from_, to_, p)); }

void TintTo::onBegin() { from_ = target_->color(); }
void TintTo::update(double p) {
    if (target_)
        target_->setColor({lerpByte(from_.r, to_.r, p), lerpByte(from_.g, to_.g, p), lerpByte(from_.b, to_.b, p)});
}

void ProgressTo::onBegin() {
    bar_ = dynamic_cast<ProgressBar*>(target_);
    from_ = bar_ ? bar_->percentage() : 0;
}
void ProgressTo::update(double p) {
    if (bar_) bar_->setPercentage(static_cast<float>(from_ + (to_ - from_) * p));
}

void CallFunc::run() { if (fn_) fn_(); }
void Show::run() { if (target_) target_->setVisible(true); }
void Hide::run() { if (target_) target_->setVisible(false); }
void RemoveSelf::run() { if (target_) target_->removeFromParent(); }

}  // namespace engine
