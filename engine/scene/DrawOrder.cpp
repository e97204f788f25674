/*
 * Flattens a node tree into drawing order: a parent comes after its negative-z children and before
 * the rest, and a nonzero global z anywhere in the result triggers a sort over the whole list. One
 * walk carries transforms and opacity down and drops hidden branches; the other keeps every node.
 * Both expect children already ordered by local z.
 */
#include "engine/scene/DrawOrder.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

struct DrawWalk {
    std::vector<DrawItem>& out;
    bool anyGlobalZ = false;

    void visit(Node* n, const AffineTransform& parentWorld, unsigned parentOpacity) {
        if (!n->isVisible()) return;
        // Integer division rounds down: 128 under 128 gives 64, and 1 under 254 gives 0, which
        // drops the whole subtree.
        const unsigned opacity = parentOpacity * n->opacity() / 255;
        if (opacity == 0) return;
        const AffineTransform world = n->nodeToParentTransform().then(parentWorld);
        const auto& kids = n->children();
        std::size_t i = 0;
        // Children with a negative local z are drawn before their parent.
        for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) visit(kids[i].get(), world, opacity);
        anyGlobalZ |= n->globalZOrder() != 0;
        // The size before the push is the node's index in tree order, the sort's tie-break.
        out.push_back({n, world, static_cast<uint8_t>(opacity), static_cast<unsigned>(out.size())});
        for (; i < kids.size(); ++i) visit(kids[i].get(), world, opacity);
    }
};

void visitAll(Node* n, std::vector<Node*>& out, bool& anyGlobalZ) {
    const auto& kids = n->children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) visitAll(kids[i].get(), out, anyGlobalZ);
    anyGlobalZ |= n->globalZOrder() != 0;
    out.push_back(n);
    for (; i < kids.size(); ++i) visitAll(kids[i].get(), out, anyGlobalZ);
}

}  // namespace

void collectDrawList(Node* root, std::vector<DrawItem>& out) {
    out.clear();
    if (!root) return;
    const Node* p = root->parent();
    // A root inside a larger tree starts from its parent's transform and opacity, so it lands
    // where the full tree would put it.
    const AffineTransform parentWorld = p ? p->nodeToWorldTransform() : AffineTransform::Identity;
    const unsigned parentOpacity = p ? p->displayedOpacity() : 255;
    DrawWalk walk{out};
    walk.visit(root, parentWorld, parentOpacity);
    if (walk.anyGlobalZ) {
        // std::sort with the tree order as tie-break: stable without a temporary buffer.
        std::sort(out.begin(), out.end(), [](const DrawItem& a, const DrawItem& b) {
            const float za = a.node->globalZOrder(), zb = b.node->globalZOrder();
            return za != zb ? za < zb : a.treeOrder < b.treeOrder;
        });
    }
}

void collectVisitOrder(Node* root, std::vector<Node*>& out) {
    out.clear();
    if (!root) return;
    bool anyGlobalZ = false;
    visitAll(root, out, anyGlobalZ);
    // Bare pointers carry no tree index, so equal global z relies on a stable sort.
    if (anyGlobalZ)
        std::stable_sort(out.begin(), out.end(),
                         [](const Node* a, const Node* b) { return a->globalZOrder() < b->globalZOrder(); });
}

}  // namespace engine
