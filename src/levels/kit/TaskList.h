#pragma once
// A level's touch checks, in the order its touch begin asks them (each
// level's order of checks): its tap tasks, the drag tasks picked up where
// they lie, and the other checks (a picker's buttons, the camera). The level
// base routes every touch through it after the frame: touch begin asks each
// in turn until one ends the handler, touch move carries every held thing,
// touch end lets each go, always in the listed order. It also answers what
// a child may do now: the armed tasks, the gesture each needs and where.

#include <functional>
#include <vector>

#include "frame/GameplayFrame.h"
#include "levels/kit/Task.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine
class DragTask;
class PickCarrier;
class TapTask;

// A task a child may do now.
struct ArmedTask {
    Gesture gesture;
    // What the finger touches: the thing, the button, the picker's item.
    engine::Node* node = nullptr;
    // Where a drag takes it, what a rub works over; none for a tap.
    engine::Node* target = nullptr;
    // Picked up and not yet dropped or let go.
    bool held = false;
};

class TaskList {
public:
    // A check of touch begin besides the tasks: what it did with the touch (GoOn when it let it pass).
    using Check = std::function<TouchVerdict(const TouchPoints& touch)>;
    // What such a check offers now, added to the armed tasks.
    using Offers = std::function<void(std::vector<ArmedTask>& armed)>;

    // The next check of touch begin; `onHit` is what the handler does when the task answers.
    void tap(TapTask& task, TouchVerdict onHit = TouchVerdict::GoOn);
    void pick(DragTask& task, TouchVerdict onHit = TouchVerdict::GoOn);
    void check(Check check, Offers offers = {});
    // A thing handed to the finger by a check (not picked up where it lies):
    // touch begin does not ask it, its moves and its end come here in this place.
    void carry(DragTask& task);
    // A picker whose pick the finger carries: its buttons and items are the
    // check (opening or paging ends the handler unclaimed), its pick the carried thing.
    void pickFrom(PickCarrier& carrier);

    // Touch begin: true when the touch is claimed (also when no check ends the handler).
    bool touchBegan(const TouchPoints& touch);
    // Touch move: every held thing follows, and is dropped or rubbed; those
    // that stop the finger's trail stop it.
    void touchMoved(const TouchPoints& touch, engine::ParticleSystem* trail);
    // Touch end (and cancel): every held thing is let go.
    void touchEnded();

    // In the listed order.
    std::vector<ArmedTask> armed() const;

private:
    struct Entry {
        TapTask* tap = nullptr;
        DragTask* drag = nullptr;
        bool askedAtBegin = true;  // false for a carried thing
        TouchVerdict onHit = TouchVerdict::GoOn;
        Check check = {};
        Offers offers = {};
    };
    std::vector<Entry> entries_;
};
