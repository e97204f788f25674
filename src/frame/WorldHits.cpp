/*
 * Takes points and boxes between world space and the space of a node's parent, so nodes in
 * different panels can be compared.
 */
#include "frame/WorldHits.h"

#include "engine/scene/Node.h"
#include "engine/scene/Shown.h"

using namespace engine;

namespace {
Rect worldBox(const Node* node) {
    // The parent's transform is used, not the node's own, because the box already includes the
    // node's position: under an unscaled parent at x = 100, a box from 10 to 30 becomes 110 to
    // 130.
    return node->parent() ? node->parent()->nodeToWorldTransform().apply(node->boundingBox()) : node->boundingBox();
}
}  // namespace

Vec2 inParent(const Node* node, Vec2 point) {
    const Node* parent = node->parent();
    return parent ? parent->convertToNodeSpace(point) : point;
}

bool hits(const Node* node, Vec2 point) { return touchHits(node, inParent(node, point)); }

bool meet(const Node* a, const Node* b) { return worldBox(a).intersectsRect(worldBox(b)); }
