#pragma once
// Touch tests in world points, for levels whose nodes sit in panels moved
// about the screen: a node's position and box live in its parent's space.

#include "engine/base/Types.h"

namespace engine {
class Node;
}  // namespace engine

// A world point in the coordinates of the node's parent, where its position and box live.
engine::Vec2 inParent(const engine::Node* node, engine::Vec2 point);
// Whether the node's box holds the world point and the node answers touches there (shown, not covered).
bool hits(const engine::Node* node, engine::Vec2 point);
// Whether two nodes' boxes meet, each in its parent's coordinates taken to the world.
bool meet(const engine::Node* a, const engine::Node* b);
