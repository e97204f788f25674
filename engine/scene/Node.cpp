/*
 * Keeps the node tree and carries stage entry and exit, transforms and opacity through it. Adding
 * a child to a running node makes it enter at once, and removing it makes it exit before its
 * parent link is cleared; the same hooks pass down from parent to children. Actions and updates
 * are handed to the Stage, with counters and flags here telling whether there is anything to stop
 * or resume. The child list must stay sorted by local z, so insertions go through insertChild().
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/base/Touch.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Order of arrival among siblings of the same z; global so re-adding sorts last.
unsigned nextArrival = 0;

}  // namespace

RefPtr<Node> Node::create() { return createNode<Node>(); }

Node::Node() = default;

// Children may outlive this node if someone else holds a reference, so their parent links are
// cleared. The stage and the physics body point back here without owning the node, and must forget
// it before its memory goes.
Node::~Node() {
    for (auto& c : children_) c->parent_ = nullptr;
    Stage& stage = Stage::current();
    if (actionCount_ > 0) stage.stopActions(this);
    if (listenerCount_ > 0) stage.removeListeners(this);
    if (updateScheduled_) stage.unscheduleUpdate(this);
    if (physicsBody_) physicsBody_->node_ = nullptr;
}

// ---- lifecycle ----

void Node::onEnter() {
    running_ = true;
    entranceDone_ = false;
    Stage& stage = Stage::current();
    if (actionCount_ > 0) stage.resumeActions(this);
    // An update scheduled while off the stage has only set the flag; this is where it gets
    // registered.
    if (updateScheduled_) stage.scheduleUpdate(this);
    // A snapshot: a child's onEnter may add or remove children.
    std::vector<RefPtr<Node>> kids = children_;
    // Skips children that an earlier sibling's hook has removed, and those already entered:
    // running_ is set by now, so a child added during this loop enters through addChild().
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    entranceDone_ = true;
    std::vector<RefPtr<Node>> kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this && c->running_) c->onEnterTransitionDidFinish();
}

void Node::onExit() {
    running_ = false;
    entranceDone_ = false;
    // Both calls come before the children leave, and both clear their state: a node that enters
    // again has to start its actions and schedule its update anew.
    stopAllActions();
    unscheduleUpdate();
    std::vector<RefPtr<Node>> kids = children_;
    for (auto& c : kids)
        if (c->parent_ == this && c->running_) c->onExit();
}

// ---- children ----

void Node::addChild(RefPtr<Node> child) {
    if (child) addChild(child, child->localZ_);
}

void Node::addChild(RefPtr<Node> child, int localZ) {
    if (!child) return;
    if (child->parent_ || child.get() == this) {
        log("addChild: node \"%s\" already has a parent; ignored", child->name_.c_str());
        return;
    }
    child->localZ_ = localZ;
    Node* raw = child.get();
    insertChild(std::move(child));
    if (running_) {
        raw->onEnter();
        // A child added after the entrance transition has ended would otherwise miss this hook.
        // While the transition is still going on, the parent's own pass delivers it later.
        if (entranceDone_ && raw->parent_ == this) raw->onEnterTransitionDidFinish();
    }
}

void Node::addChild(RefPtr<Node> child, int localZ, int tag) {
    if (child) child->tag_ = tag;
    addChild(std::move(child), localZ);
}

void Node::addChild(RefPtr<Node> child, int localZ, const std::string& name) {
    if (child) child->name_ = name;
    addChild(std::move(child), localZ);
}

void Node::insertChild(RefPtr<Node> child) {
    child->parent_ = this;
    child->arrival_ = ++nextArrival;
    // Children stay sorted by local z, then arrival: the newcomer goes after its equals.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->localZ_,
                               [](int z, const RefPtr<Node>& n) { return z < n->localZ_; });
    children_.insert(at, std::move(child));
}

// onExit() runs while the child is still listed and parent_ is still set, so the hook can reach
// its parent. The link is cleared last.
void Node::detachChild(std::size_t index) {
    RefPtr<Node> keep = children_[index];  // alive through onExit
    if (keep->running_) keep->onExit();
    // onExit may have changed the list; find the child again.
    auto it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) children_.erase(it);
    keep->parent_ = nullptr;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) { detachChild(i); return; }
}

// Takes the last child afresh each round, so children added by an onExit() hook along the way are
// removed too.
void Node::removeAllChildren() {
    while (!children_.empty()) detachChild(children_.size() - 1);
}

// Moves the node within the parent's list without onExit() or onEnter(), so its actions and update
// carry on. Setting the same z again still has an effect: insertChild() gives a new arrival
// number, which puts the node after its equals.
void Node::setLocalZOrder(int z) {
    if (!parent_) { localZ_ = z; return; }
    Node* p = parent_;
    auto it = std::find_if(p->children_.begin(), p->children_.end(),
                           [this](const RefPtr<Node>& n) { return n.get() == this; });
    // Holds the node while it is out of the list, since the parent's reference may be the last
    // one.
    RefPtr<Node> self = *it;
    p->children_.erase(it);
    localZ_ = z;
    p->insertChild(std::move(self));
}

// ---- lookup ----

Node* Node::child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::childByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

// Takes one name per round: "a/b" looks up "a" here, then "b" under it. Empty parts are skipped,
// so "a//b" and "/a/b" lead to the same node as "a/b". The first miss makes at null and ends the
// loop.
Node* Node::findOrNull(std::string_view path) const {
    const Node* at = this;
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) at = at->child(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(at);
}

void Node::keepInert(RefPtr<Node> n) { inertNodes_.push_back(std::move(n)); }

void reportMissingNode(const Node* owner, std::string_view path) {
    // Name the miss after the nearest named ancestor (a layout root is named after its file).
    std::string prefix;
    for (const Node* n = owner; n; n = n->parent()) {
        if (!n->name().empty()) { prefix = n->name() + ":"; break; }
    }
    reportMissing("node", prefix + std::string(path));
}

// ---- transform ----

void Node::setPosition(Vec2 p) { position_ = p; markTransformDirty(); }
void Node::setAnchorPoint(Vec2 a) { anchor_ = a; markTransformDirty(); }
void Node::setContentSize(Size s) {
    // An equal size stops here, so onContentSizeChanged() runs for real changes only. The
    // transform depends on the size through the anchor offset.
    if (s == size_) return;
    size_ = s;
    markTransformDirty();
    onContentSizeChanged();
}
void Node::setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; markTransformDirty(); }
void Node::setRotation(float degrees) { rotation_ = degrees; markTransformDirty(); }

// Rebuilt on demand, so several setters in a row cost one computation. Each setter of a value used
// here must call markTransformDirty(), or the old matrix is returned.
const AffineTransform& Node::nodeToParentTransform() const {
    if (transformDirty_) {
        float cs = 1, sn = 0;
        if (rotation_ != 0) {
            const double rad = rotation_ * std::numbers::pi / 180.0;
            cs = static_cast<float>(std::cos(rad));
            sn = static_cast<float>(std::sin(rad));
        }
        // Clockwise rotation with y up, after the scale, around the anchor.
        AffineTransform& t = toParent_;
        t.a = cs * scaleX_;
        t.b = -sn * scaleX_;
        t.c = sn * scaleY_;
        t.d = cs * scaleY_;
        const float ax = anchor_.x * size_.width, ay = anchor_.y * size_.height;
        // Shifts the result so that the anchor lands on position_. With size 100 x 50, anchor 0.5,
        // scale 2, no rotation and position (200, 100), ax is 50 and tx is 200 - 2 * 50 = 100;
        // local x 50 then maps to 2 * 50 + 100 = 200.
        t.tx = position_.x - (t.a * ax + t.c * ay);
        t.ty = position_.y - (t.b * ax + t.d * ay);
        transformDirty_ = false;
    }
    return toParent_;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // The order matters: the node's own transform applies first, then each ancestor's going up to
    // the root.
    for (const Node* p = parent_; p; p = p->parent_) t = t.then(p->nodeToParentTransform());
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(Vec2(), size_));
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(Vec2 localPoint) const { return nodeToWorldTransform().apply(localPoint); }
Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const { return convertToNodeSpace(touch.location()); }

// ---- look ----

uint8_t Node::displayedOpacity() const {
    // Integer steps that round down at each level: 128 under a parent of 128 gives 128 * 128 / 255
    // = 64. The walk ends early once the product is 0.
    unsigned o = opacity_;
    for (const Node* p = parent_; p && o; p = p->parent_) o = o * p->opacity_ / 255;
    return static_cast<uint8_t>(o);
}

// ---- actions and updates ----

Action* Node::runAction(RefPtr<Action> action) {
    if (!action) return nullptr;
    Stage::current().runAction(action, this);
    return action.get();
}

void Node::stopAllActions() {
    if (actionCount_ > 0) Stage::current().stopActions(this);
}

void Node::stopAction(Action* action) {
    if (action) Stage::current().stopAction(action, this);
}

// Off the stage this only records the wish, and onEnter() registers it.
void Node::scheduleUpdate() {
    if (updateScheduled_) return;
    updateScheduled_ = true;
    if (running_) Stage::current().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    if (!updateScheduled_) return;
    updateScheduled_ = false;
    Stage::current().unscheduleUpdate(this);
}

void Node::setPhysicsBody(RefPtr<PhysicsBody> body) {
    // The old body's back link is cleared before the new one is set, so passing the body already
    // attached still ends with it linked to this node.
    if (physicsBody_) physicsBody_->node_ = nullptr;
    physicsBody_ = std::move(body);
    if (physicsBody_) physicsBody_->node_ = this;
}

}  // namespace engine
