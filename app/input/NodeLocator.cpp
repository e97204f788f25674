/*
 * Finds scene nodes by a name path and gives their boxes and centres in world coordinates. The
 * first name may match at any depth, and a shown match is preferred to a hidden one.
 */
#include "app/input/NodeLocator.h"

#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace wedding {

using engine::Node;

// A node counts as shown only if all its ancestors are visible too.
bool isShown(const Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

engine::Rect worldBox(const Node* node) {
    engine::Size s = node->contentSize();
    return node->nodeToWorldTransform().apply(engine::Rect(0, 0, s.width, s.height));
}

namespace {

// Depth first: the first match, and the first shown match.
void search(Node* node, const std::string& head, const std::string& rest, Node*& first, Node*& firstShown) {
    if (firstShown) return;
    if (node->name() == head) {
        // If the rest of the path is not found under this node, the search goes on, so another
        // node of the same name can still match.
        Node* hit = rest.empty() ? node : node->findOrNull(rest);
        if (hit) {
            if (!first) first = hit;
            if (isShown(hit)) {
                firstShown = hit;
                return;
            }
        }
    }
    for (const auto& child : node->children()) search(child.get(), head, rest, first, firstShown);
}

}  // namespace

Node* locateNode(Node* root, const std::string& path) {
    if (!root || path.empty()) return nullptr;
    // "panel/row/ok" splits into "panel" and "row/ok".
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    Node* first = nullptr;
    Node* firstShown = nullptr;
    search(root, head, rest, first, firstShown);
    // The result may be hidden, so callers that need a visible node must check isShown.
    return firstShown ? firstShown : first;
}

std::optional<engine::Vec2> locatePoint(Node* root, const std::string& path) {
    Node* node = locateNode(root, path);
    if (!node) return std::nullopt;
    engine::Rect box = worldBox(node);
    return engine::Vec2(box.midX(), box.midY());
}

Node* locateInRunningScene(const std::string& path) {
    return locateNode(engine::Director::instance().runningScene(), path);
}

}  // namespace wedding
