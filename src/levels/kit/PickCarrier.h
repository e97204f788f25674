#pragma once
// The picker of the kitchen (toppings) and the ceremony (garments), whose
// pick the finger carries to its category's place: a category button opens
// the picker's panel, its arrows turn the pages, and a picture picked from it
// is a DragTask handed to the finger instead of touched where it lies. The
// hint hand's timeline plays "HandAni<c>" while it is carried and
// "HandEmpty<c>" once it lands or is let go; a landed picture settles onto
// its place, a let-go one vanishes. What a landing does is the level's.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "frame/GameplayFrame.h"
#include "frame/ItemPicker.h"
#include "levels/kit/DragTask.h"
#include "levels/kit/TaskList.h"

namespace engine {
class Node;
class Sprite;
class Timeline;
}  // namespace engine

struct PickCarrierConfig {
    // The layout node that holds the picker: its panel "grid" (with the arrows
    // "girdbtn1" and "girdbtn2") and the category buttons "btn0" to "btn2".
    std::string background;
    // Category c's pictures are "<folder><c + 1>/<n + 1>.png", the small ones in "Small/" there.
    std::string folder;
    int pages = 1;
    // The sprite that follows the finger, the hint hand's timeline, and the place of each category.
    engine::Sprite* picture = nullptr;
    engine::Timeline* hand = nullptr;
    std::function<engine::Node*(int category)> place = {};
    // A category button opened the picker; a picture landed on its place (and settles there).
    std::function<void()> opened = {};
    std::function<void()> landed = {};
};

class PickCarrier {
public:
    // How long a landed picture takes to settle onto its place.
    static constexpr double kSettleSec = 0.5;

    PickCarrier() = default;
    // Its task's drop and return call back into it.
    PickCarrier(const PickCarrier&) = delete;
    PickCarrier& operator=(const PickCarrier&) = delete;

    // Builds the picker under the level's layout root.
    void setUp(engine::Node* root, PickCarrierConfig config);

    ItemPicker& picker() { return picker_; }
    const ItemPicker& picker() const { return picker_; }
    DragTask& task() { return task_; }
    // The picker's part of touch begin: opening or paging ends the handler unclaimed; a pick is carried.
    TouchVerdict touch(engine::Vec2 worldPoint);
    // Its armed tasks: the category buttons that answer now and, while the
    // panel is open, its items (each a drag to its place).
    void offers(std::vector<ArmedTask>& armed) const;
    bool carrying() const { return task_.held(); }
    // The number of the item picked last in its category.
    int number() const { return number_; }

private:
    ItemPicker picker_;
    PickCarrierConfig config_;
    DragTask task_;
    int number_ = 0;
};
