#pragma once
// A picture picked from the item picker and dragged to its category's place
// (the kitchen's toppings, the groom's garments): a DragTask whose thing is
// handed to the finger by the picker instead of touched where it lies. The
// hint hand's timeline plays "HandAni<c>" while it is carried and
// "HandEmpty<c>" once it lands or is let go; a landed picture settles onto its
// place, a let-go one vanishes. What a landing does is the level's.

#include <functional>

#include "engine/base/Types.h"
#include "levels/kit/DragTask.h"

namespace engine {
class Node;
class Sprite;
class Timeline;
}  // namespace engine
class ItemPicker;

class PickCarrier {
public:
    // How long a landed picture takes to settle onto its place.
    static constexpr double kSettleSec = 0.5;

    PickCarrier() = default;
    // Its task's drop and return call back into it.
    PickCarrier(const PickCarrier&) = delete;
    PickCarrier& operator=(const PickCarrier&) = delete;

    // The picker it carries from, the sprite that follows the finger, the hint
    // hand's timeline, and the place of each category.
    void setUp(ItemPicker* picker, engine::Sprite* picture, engine::Timeline* hand,
               std::function<engine::Node*(int category)> place);
    // The picker's part of touch begin: false when it opened or paged (the touch ends there); a pick is carried.
    bool touch(engine::Vec2 worldPoint, const std::function<void()>& clickSound);
    // Moves a carried picture to the finger; true when it meets its place, where it lands and settles.
    bool carryTo(engine::Vec2 worldPoint) { return task_.dragTo(worldPoint); }
    // A let-go picture vanishes.
    void release() { task_.letGo(); }
    bool carrying() const { return task_.held(); }
    // The number of the item picked last in its category.
    int number() const { return number_; }

private:
    ItemPicker* picker_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Timeline* hand_ = nullptr;
    std::function<engine::Node*(int)> place_;
    DragTask task_;
    int number_ = 0;
};
