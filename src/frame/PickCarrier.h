#pragma once
// A picture picked from the item picker that follows the finger to its
// category's place (levels 2 and 5), a hint hand showing the way: the hand's
// timeline plays "HandAni<c>" while it is carried and "HandEmpty<c>" once it
// lands or is let go. What a landing does is the level's.

#include <functional>

#include "engine/base/Types.h"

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

    // The picker it carries from, the sprite that follows the finger and the hint hand's timeline.
    void setUp(ItemPicker* picker, engine::Sprite* picture, engine::Timeline* hand);
    // The picker's part of touch begin: false when it opened or paged (the touch ends there); a pick is carried.
    bool touch(engine::Vec2 worldPoint, const std::function<void()>& clickSound);
    // Moves a carried picture to the finger; true when it meets `place`, where it lands and settles.
    bool carryTo(engine::Vec2 worldPoint, engine::Node* place);
    // A let-go picture vanishes.
    void release();
    bool carrying() const { return carrying_; }
    // The number of the item picked last in its category.
    int number() const { return number_; }

private:
    ItemPicker* picker_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Timeline* hand_ = nullptr;
    bool carrying_ = false;
    int number_ = 0;
};
