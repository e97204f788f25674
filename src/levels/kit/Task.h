#pragma once
// What every task of a level shares (a thing tapped, TapTask; a thing dragged
// or rubbed, DragTask): the gesture it asks of the child, the space its
// points are in, and the one hit rule: an armed task answers a touch on its
// node when the node is shown (not hidden, not scaled away, not under a
// popup), unless the task on purpose answers by the node's box alone.

#include "engine/base/Types.h"

namespace engine {
class Node;
}  // namespace engine

// What a task asks of the finger.
enum class Gesture {
    Tap,   // touch the thing
    Drag,  // take the thing to its target and let it go there
    Rub,   // take the thing over its target and move it to and fro there
};

// Layer: points and boxes in the level layer's space, as the node's parent
// shares it. World: world points, taken into the node's (and the target's) parent.
enum class TaskPoints { Layer, World };

// A touch, in both spaces a task may take it in.
struct TouchPoints {
    engine::Vec2 layer;
    engine::Vec2 world;
    engine::Vec2 in(TaskPoints points) const { return points == TaskPoints::World ? world : layer; }
};

// The hit rule: `point` (in `points`) lies in the node's box, and the node is
// shown and not covered there (or, with `shownOrNot`, by its box alone).
bool taskHits(const engine::Node* node, TaskPoints points, bool shownOrNot, engine::Vec2 point);
