#pragma once
// The scene graph node: a transform, a look (opacity, tint, visibility), named
// children sorted by z-order, actions, and the stage lifecycle. Parents own
// their children (RefPtr); everything else points at nodes without owning.
//
// A node is "running" (on the stage) between onEnter and onExit. Actions run
// only on running nodes (those run earlier wait for the node to enter); a node
// that leaves the stage stops its actions and its scheduled update.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Missing.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class PhysicsBody;
class Touch;

// What the renderer draws for a node (itself only; children are visited separately).
enum class DrawKind { None, Sprite, ProgressBar, Particles };

class Node : public Ref {
public:
    // A plain node (a group, or a drop area with a size).
    static RefPtr<Node> create();

    // ---- lifecycle hooks (overrides call the base, which does the engine's part) ----
    // Set-up after construction; false makes create() return null.
    virtual bool init() { return true; }
    // The node (and then its children) enters the stage.
    virtual void onEnter();
    // The scene's entrance transition has ended (children after the node).
    virtual void onEnterTransitionDidFinish();
    // The node leaves the stage: its actions and update stop, then its children leave.
    virtual void onExit();
    // Called every frame while scheduled and running.
    virtual void update(double dtSec) {}
    // True between onEnter and onExit.
    bool isRunning() const { return running_; }

    // ---- children ----
    // Adds a child with local z-order, and optionally a tag or a name. A child already in a tree is ignored.
    void addChild(RefPtr<Node> child);
    void addChild(RefPtr<Node> child, int localZ);
    void addChild(RefPtr<Node> child, int localZ, int tag);
    void addChild(RefPtr<Node> child, int localZ, const std::string& name);
    // Removes this node from its parent (it leaves the stage; may be destroyed).
    void removeFromParent();
    // Removes one child / every child.
    void removeChild(Node* child);
    void removeAllChildren();
    // Children in draw order: local z, then order of arrival.
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    // The parent, or null.
    Node* parent() const { return parent_; }
    // Changes the local z-order (the node goes after siblings of the same z).
    void setLocalZOrder(int z);
    int localZOrder() const { return localZ_; }
    // Drawn (and asked for touches) after every node with a lower global z.
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float globalZOrder() const { return globalZ_; }

    // ---- lookup ----
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    // First direct child with this name / tag, or null.
    Node* child(std::string_view name) const;
    Node* childByTag(int tag) const;
    // Direct children along a path "a/b/c" ("" is this node), or null (no report).
    Node* findOrNull(std::string_view path) const;
    // Like findOrNull, but never null: on a miss (or a node of another type)
    // reports a "node" miss and returns an inert, invisible, detached T kept
    // alive by this node, whose bounding box can never be hit.
    template <class T = Node> T* find(std::string_view path);

    // ---- transform (design units; rotation in degrees, clockwise) ----
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 position() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    // Anchor point, 0..1 of the content size: the point placed at position, and the centre of scale and rotation.
    void setAnchorPoint(Vec2 a);
    Vec2 anchorPoint() const { return anchor_; }
    void setContentSize(Size s);
    Size contentSize() const { return size_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    // The x scale (scale() is the same, for uniform scales).
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setRotation(float degrees);
    float rotation() const { return rotation_; }

    // Maps local coordinates to the parent's.
    const AffineTransform& nodeToParentTransform() const;
    // Maps local coordinates to the world (the scene's coordinates).
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    // The content rectangle mapped into the parent's coordinates (axis-aligned box).
    Rect boundingBox() const;
    // World point to local coordinates, and back.
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 localPoint) const;
    // The touch's location in local coordinates.
    Vec2 convertTouchToNodeSpace(const Touch& touch) const;

    // ---- look ----
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Own opacity 0..255; drawn multiplied by every ancestor's.
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    // Opacity as drawn: own times the ancestors' (0..255).
    uint8_t displayedOpacity() const;
    // Tint of this node's own picture (not passed down to children).
    void setColor(Color3B c) { color_ = c; }
    Color3B color() const { return color_; }
    // What the renderer draws for this node.
    virtual DrawKind drawKind() const { return DrawKind::None; }

    // ---- actions ----
    // Runs an action on this node (it starts now if running, else when the node enters). Returns it.
    Action* runAction(RefPtr<Action> action);
    // Stops every action of this node (also those waiting for the node to enter).
    void stopAllActions();
    // Stops one action of this node.
    void stopAction(Action* action);
    // Actions of this node that have not finished (waiting ones included).
    int numberOfRunningActions() const { return actionCount_; }

    // ---- per-frame update ----
    // Calls update(dt) every frame while running (leaving the stage unschedules).
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return updateScheduled_; }

    // ---- physics ----
    // Attaches a body (the node keeps it).
    void setPhysicsBody(RefPtr<PhysicsBody> body);
    PhysicsBody* physicsBody() const { return physicsBody_.get(); }

    // Whether find() made this node as a stand-in for a missing one.
    bool isInert() const { return inert_; }

    // Prefer create() / createNode<T>(): they run init().
    Node();

protected:
    ~Node() override;
    // Called after the content size changed (subclasses that lay out react).
    virtual void onContentSizeChanged() {}

private:
    friend class ActionManager;
    friend class EventDispatcher;
    friend class Scheduler;
    template <class T> friend T* makeInertIn(Node* owner, std::string_view path);

    void insertChild(RefPtr<Node> child);
    void detachChild(std::size_t index);
    void markTransformDirty() { transformDirty_ = true; }
    void keepInert(RefPtr<Node> n);

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<RefPtr<Node>> inertNodes_;  // stand-ins handed out by find()
    std::vector<RefPtr<Ref>> keptActions_;  // timelines run on this node (the action manager adds them)
    RefPtr<PhysicsBody> physicsBody_;
    std::string name_;
    int tag_ = -1;
    int localZ_ = 0;
    float globalZ_ = 0;
    unsigned arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    mutable AffineTransform toParent_;
    mutable bool transformDirty_ = true;

    uint8_t opacity_ = 255;
    Color3B color_;
    bool visible_ = true;
    bool running_ = false;
    bool entranceDone_ = false;  // onEnterTransitionDidFinish ran since onEnter
    bool updateScheduled_ = false;
    bool inert_ = false;
    int actionCount_ = 0;    // kept by the ActionManager
    int listenerCount_ = 0;  // kept by the EventDispatcher
};

// Makes T, calls init(), and returns it, or null if init() failed.
template <class T, class... Args>
RefPtr<T> createNode(Args&&... args) {
    RefPtr<T> n = makeRef<T>(std::forward<Args>(args)...);
    return n->init() ? n : RefPtr<T>();
}

// Builds the inert stand-in returned by a missed find().
template <class T>
T* makeInertIn(Node* owner, std::string_view) {
    RefPtr<T> n = makeRef<T>();
    n->init();
    n->setVisible(false);
    n->inert_ = true;
    n->setContentSize(Size());
    T* raw = n.get();
    owner->keepInert(std::move(n));
    return raw;
}

// Reports a missed node lookup under `owner` (engine internal).
void reportMissingNode(const Node* owner, std::string_view path);

template <class T>
T* Node::find(std::string_view path) {
    if (T* hit = dynamic_cast<T*>(findOrNull(path))) return hit;
    reportMissingNode(this, path);
    return makeInertIn<T>(this, path);
}

}  // namespace engine
