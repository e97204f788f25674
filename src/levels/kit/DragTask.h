#pragma once
// One thing a child drags: while armed, a touch on it picks it up; it follows
// the finger; over its target it is dropped (the task ends and its drop runs)
// or, for a rub, worked a little with every move; let go anywhere else, it is
// sent back (what the level's return does). The level decides what picking
// up, working and coming back show; the task keeps whether it is armed and
// held, so no level keeps flags of its own for it.

#include <functional>

#include "engine/base/Types.h"
#include "levels/kit/Task.h"

namespace engine {
class Node;
}  // namespace engine

struct DragTaskConfig {
    engine::Node* node = nullptr;
    // The drop (or the rub) happens where the node's box meets the target's.
    engine::Node* target = nullptr;
    TaskPoints points = TaskPoints::Layer;
    // On purpose a few things answer by their box alone, shown or not.
    bool hitShownOrNot = false;
    // While it is held the finger's trail stays stopped (the thing itself follows the finger).
    bool stopsTrail = false;
    // Where a let-go thing goes back to.
    engine::Vec2 home = {};
    // What a pick-up shows (once the thing is held).
    std::function<void()> picked = {};
    // What the drop runs (after the task has ended); empty for a rub.
    std::function<void()> dropped = {};
    // A rub: what each move over the target works, and what a move off it does.
    std::function<void()> rubbed = {};
    std::function<void()> movedOff = {};
    // How a let-go thing returns (after it is no longer held).
    std::function<void()> sentBack = {};
};

class DragTask {
public:
    DragTask() = default;
    explicit DragTask(DragTaskConfig config) : config_(std::move(config)) {}

    // Offered (or no longer): an armed task answers a touch on its node.
    void arm(bool armed = true) { armed_ = armed; }
    bool armed() const { return armed_; }
    bool held() const { return held_; }
    // A drag (taken to its target) or a rub (worked over it).
    Gesture gesture() const { return config_.rubbed ? Gesture::Rub : Gesture::Drag; }
    engine::Node* node() const { return config_.node; }
    engine::Node* target() const { return config_.target; }
    TaskPoints points() const { return config_.points; }
    bool stopsTrail() const { return config_.stopsTrail; }
    engine::Vec2 home() const { return config_.home; }
    void setHome(engine::Vec2 home) { config_.home = home; }
    // A thing picked from a picker goes where its kind goes.
    void setTarget(engine::Node* target) { config_.target = target; }

    // Whether the armed task's node holds the point.
    bool hit(engine::Vec2 point) const;
    // Touch begin: on a hit the thing is held (it stays armed) and its pick-up shows; true then.
    bool pickUp(engine::Vec2 point);
    // A thing handed to the finger (picked from a picker, not touched where it lies) is held at once.
    void hold() { held_ = true; }
    // Touch move: a held thing follows the point; true when it lies over its target.
    bool follow(engine::Vec2 point);
    // Touch move: a held thing follows; a drag over its target is dropped (the
    // task ends, its drop runs), a rub is worked over it; true over the target.
    bool carry(engine::Vec2 point);
    // The task is done (a rub finished, a drop made): neither armed nor held.
    void finish();
    // Touch end: a held thing is let go and goes back; true if one was held.
    bool letGo();

private:
    DragTaskConfig config_;
    bool armed_ = false;
    bool held_ = false;
};
