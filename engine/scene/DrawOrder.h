#pragma once
// The order nodes are drawn in, shared by the renderer and the touch
// dispatcher: tree order by local z (children with a negative local z before
// their parent, the others after it), then a stable sort by global z, so a
// node with a higher global z comes after everything with a lower one.

#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Node;

struct DrawItem {
    Node* node = nullptr;
    AffineTransform world;     // node to world
    uint8_t opacity = 255;     // cascaded (own times the ancestors')
    unsigned treeOrder = 0;    // position in tree order (keeps the global-z sort stable)
};

// Visible nodes under `root` (root included) in draw order, with world
// transforms and cascaded opacity. Invisible subtrees and subtrees whose
// cascaded opacity is 0 are left out. Reuses `out` (no allocation once warm).
void collectDrawList(Node* root, std::vector<DrawItem>& out);

// Every node under `root` (root included, hidden ones too) in the same order.
void collectVisitOrder(Node* root, std::vector<Node*>& out);

}  // namespace engine
