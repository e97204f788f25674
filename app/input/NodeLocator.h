#pragma once
// Finds the point a script's "@name" or "@parent/child" stands for: the
// centre of the world bounding box of the first node with that name path in
// the running scene, depth first, preferring one that is visible together
// with all its ancestors (so drop areas and hidden nodes resolve too).

#include <optional>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace wedding {

// The node a name path stands for under `root`, or null.
engine::Node* locateNode(engine::Node* root, const std::string& path);
// The centre of its world bounding box, or nullopt.
std::optional<engine::Vec2> locatePoint(engine::Node* root, const std::string& path);
// The node in the running scene (the incoming one during a fade), or null.
engine::Node* locateInRunningScene(const std::string& path);
// True when the node and all its ancestors are visible.
bool isShown(const engine::Node* node);
// The node's content box in world coordinates.
engine::Rect worldBox(const engine::Node* node);

}  // namespace wedding
