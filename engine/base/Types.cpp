/*
 * Does the geometry behind hit tests and coordinate changes, treating a transform as a 2x2 matrix
 * (a, b, c, d) plus an offset (tx, ty).
 */
#include "engine/base/Types.h"

#include <algorithm>
#include <cmath>

namespace engine {

const Color3B Color3B::White{255, 255, 255};
const Color3B Color3B::Black{0, 0, 0};
const AffineTransform AffineTransform::Identity{};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::containsPoint(Vec2 p) const {
    if (size.empty()) return false;
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    if (size.empty() || o.size.empty()) return false;
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
}

Rect AffineTransform::apply(const Rect& r) const {
    // Under rotation any corner can become an extreme, so all four are mapped. A quarter turn
    // (a=0, b=1, c=-1, d=0) takes the rectangle (0, 0, 2, 1) to (-1, 0, 1, 2).
    const Vec2 p[4] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())),
                       apply(Vec2(r.minX(), r.maxY())), apply(Vec2(r.maxX(), r.maxY()))};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::then(const AffineTransform& o) const {
    // Order matters: a shift by 5 and then a scale by 2 gives tx = 10, the other way round tx = 5.
    return {o.a * a + o.c * b, o.b * a + o.d * b,
            o.a * c + o.c * d, o.b * c + o.d * d,
            o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return Identity;
    const float k = 1.0f / det;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace engine
