#pragma once
// A picture shown in part, by a percentage 0..100: a bar that grows from its
// midpoint along the axes of its change rate (left to right for midpoint
// (0, y) and rate (1, 0)), or a radial wipe clockwise from twelve o'clock
// around the midpoint. The content size is the picture's.

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressBar : public Node {
public:
    enum class Type { Bar, Radial };

    // A bar from a picture file (missing: an empty bar, a "picture" miss).
    static RefPtr<ProgressBar> create(const std::string& file);
    // A bar showing a sprite's picture.
    static RefPtr<ProgressBar> create(RefPtr<Sprite> sprite);

    void setType(Type t) { type_ = t; }
    Type type() const { return type_; }
    // Bar: the point the bar grows from; radial: the centre. 0..1 of the size.
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 midpoint() const { return midpoint_; }
    // Bar: how much each axis grows (1, 0) = horizontal only.
    void setBarChangeRate(Vec2 r) { changeRate_ = r; }
    Vec2 barChangeRate() const { return changeRate_; }
    // 0..100 (clamped).
    void setPercentage(float p);
    float percentage() const { return percentage_; }

    // The sprite whose picture, tint and flips are drawn.
    Sprite* sprite() const { return sprite_.get(); }
    Texture* texture() const { return sprite_ ? sprite_->texture() : nullptr; }
    // Bar: the part shown, as fractions 0..1 of the size (origin bottom left).
    Rect visibleFraction() const;
    // Radial: the shown part as a triangle fan (centre first), in fractions 0..1
    // of the size; empty at 0 %. Reuses `out`.
    void radialFan(std::vector<Vec2>& out) const;

    DrawKind drawKind() const override { return DrawKind::ProgressBar; }
    bool init() override;
    ProgressBar();

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Bar;
    Vec2 midpoint_{0, 0.5f};
    Vec2 changeRate_{1, 0};
    float percentage_ = 0;
};

}  // namespace engine
