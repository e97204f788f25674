#include "engine/scene/Shown.h"

#include <algorithm>
#include <vector>

#include "engine/scene/DrawOrder.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Cover {
    const Node* panel;
    const Node* owner;
};

// Few at a time (the dialog, a popup, the photo): a list is enough.
std::vector<Cover>& covers() {
    static std::vector<Cover> list;
    return list;
}

bool isInside(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

Vec2 toWorld(const Node* node, Vec2 pointInParent) {
    const Node* parent = node->parent();
    return parent ? parent->convertToWorldSpace(pointInParent) : pointInParent;
}

bool holds(const Node* panel, Vec2 worldPoint) {
    const Node* parent = panel->parent();
    const Vec2 local = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    return panel->boundingBox().containsPoint(local);
}

// Whether `panel` is drawn after (over) `node`: a popup's panel hides only what lies beneath
// it, so a dialog opened over the photo keeps its buttons. Touches are few: a walk is enough.
bool drawnOver(const Node* panel, const Node* node) {
    Node* root = const_cast<Node*>(node);
    while (root->parent()) root = root->parent();
    static std::vector<Node*> order;
    collectVisitOrder(root, order);
    const auto at = [](const Node* n) { return std::find(order.begin(), order.end(), n); };
    const auto p = at(panel), n = at(node);
    return p == order.end() || n == order.end() || p > n;
}

}  // namespace

bool isShown(const Node* node) {
    if (!node || !node->isRunning()) return false;
    for (const Node* n = node; n; n = n->parent())
        if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
    return true;
}

void addTouchCover(const Node* panel, const Node* owner) {
    if (!panel || !owner) return;
    auto& list = covers();
    for (const Cover& c : list)
        if (c.panel == panel && c.owner == owner) return;
    list.push_back({panel, owner});
}

void removeTouchCovers(const Node* owner) {
    auto& list = covers();
    list.erase(std::remove_if(list.begin(), list.end(), [owner](const Cover& c) { return c.owner == owner; }),
               list.end());
}

bool isCovered(const Node* node, Vec2 worldPoint) {
    for (const Cover& c : covers())
        if (!isInside(node, c.owner) && isShown(c.panel) && holds(c.panel, worldPoint) && drawnOver(c.panel, node))
            return true;
    return false;
}

bool touchHits(const Node* node, Vec2 point) { return touchHitsShownOrNot(node, point) && isShown(node); }

bool touchHitsShownOrNot(const Node* node, Vec2 point) {
    return node && node->boundingBox().containsPoint(point) && !isCovered(node, toWorld(node, point));
}

}  // namespace engine
