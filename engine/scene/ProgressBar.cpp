/*
 * Turns a percentage into geometry in fractions of the picture: a rectangle for a bar, a triangle
 * fan for a radial wipe. Creation wraps a sprite and takes over its size at that moment. Both
 * shapes are worked out afresh from the stored percentage and midpoint at each call, and neither
 * looks at the type, so the caller picks the one that fits.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

ProgressBar::ProgressBar() = default;

bool ProgressBar::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

RefPtr<ProgressBar> ProgressBar::create(RefPtr<Sprite> sprite) {
    RefPtr<ProgressBar> bar = createNode<ProgressBar>();
    if (!sprite) sprite = Sprite::create();
    bar->setContentSize(sprite->contentSize());
    bar->sprite_ = std::move(sprite);
    return bar;
}

RefPtr<ProgressBar> ProgressBar::create(const std::string& file) { return create(Sprite::create(file)); }

void ProgressBar::setPercentage(float p) { percentage_ = std::clamp(p, 0.0f, 100.0f); }

Rect ProgressBar::visibleFraction() const {
    const float alpha = percentage_ / 100.0f;
    // Along an axis with change rate r the bar shows r * alpha + (1 - r) of the picture,
    // centred on the midpoint and pushed back inside 0..1.
    auto span = [alpha](float mid, float rate, float& lo, float& hi) {
        // Midpoint 0, rate 1 at 25 %: half is 0.125, the span -0.125..0.125, and the push moves it
        // to 0..0.25. Rate 0 gives half 0.5, so that axis stays full.
        const float half = 0.5f * ((1.0f - rate) + alpha * rate);
        lo = mid - half;
        hi = mid + half;
        if (lo < 0) { hi -= lo; lo = 0; }
        if (hi > 1) { lo -= hi - 1; hi = 1; }
        lo = std::max(lo, 0.0f);
    };
    float x0, x1, y0, y1;
    span(midpoint_.x, changeRate_.x, x0, x1);
    span(midpoint_.y, changeRate_.y, y0, y1);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void ProgressBar::radialFan(std::vector<Vec2>& out) const {
    out.clear();
    if (percentage_ <= 0) return;
    constexpr double kTwoPi = 2 * std::numbers::pi;
    const Vec2 m = midpoint_;
    // Where a ray from the midpoint, `angle` clockwise from straight up, leaves the unit square.
    auto edgePoint = [m](double angle) {
        const double dx = std::sin(angle), dy = std::cos(angle);
        // The nearest side wins; a side almost parallel to the ray is skipped, which avoids
        // dividing by about zero.
        double t = std::numeric_limits<double>::infinity();
        if (dx > 1e-9) t = std::min(t, (1 - m.x) / dx);
        if (dx < -1e-9) t = std::min(t, -m.x / dx);
        if (dy > 1e-9) t = std::min(t, (1 - m.y) / dy);
        if (dy < -1e-9) t = std::min(t, -m.y / dy);
        return Vec2(static_cast<float>(m.x + dx * t), static_cast<float>(m.y + dy * t));
    };
    auto angleOf = [m](Vec2 p) {
        double a = std::atan2(p.x - m.x, p.y - m.y);
        return a < 0 ? a + kTwoPi : a;
    };
    const double end = kTwoPi * percentage_ / 100.0;
    out.push_back(m);
    out.push_back(edgePoint(0));
    // Clockwise from the top right, so the fan's points stay in angle order. At 50 % from the
    // centre, (1, 1) and (1, 0) join, then (0.5, 0) closes it.
    const Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    for (const Vec2& c : corners) {
        const double a = angleOf(c);
        if (a > 0 && a < end) out.push_back(c);
    }
    out.push_back(edgePoint(end));
}

}  // namespace engine
