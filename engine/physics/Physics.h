#pragma once
// What two levels need of physics: a world held by a physics scene, edge-box
// bodies attached to nodes, and contacts (PhysicsContactListener in
// engine/input/EventListener.h). Nothing collides in the game, so nothing is
// simulated: the objects are only kept.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Node;

struct PhysicsMaterial {
    float density = 0, restitution = 0, friction = 0;
};

class PhysicsBody : public Ref {
public:
    // A hollow box of `size` centred on its node, with walls `borderWidth` thick.
    static RefPtr<PhysicsBody> createEdgeBox(Size size, PhysicsMaterial material = {}, float borderWidth = 1);
    Size size() const { return size_; }
    const PhysicsMaterial& material() const { return material_; }
    float borderWidth() const { return border_; }
    void setDynamic(bool d) { dynamic_ = d; }
    bool isDynamic() const { return dynamic_; }
    void setContactTestBitmask(int m) { contactMask_ = m; }
    int contactTestBitmask() const { return contactMask_; }
    // The node it is attached to, or null.
    Node* node() const { return node_; }

private:
    friend class Node;
    PhysicsBody() = default;
    Size size_;
    PhysicsMaterial material_;
    float border_ = 1;
    bool dynamic_ = false;
    int contactMask_ = 0;
    Node* node_ = nullptr;
};

// Two bodies touching (never produced: nothing collides).
class PhysicsContact {
public:
    PhysicsBody* bodyA = nullptr;
    PhysicsBody* bodyB = nullptr;
};

class PhysicsWorld {
public:
    void setGravity(Vec2 g) { gravity_ = g; }
    Vec2 gravity() const { return gravity_; }
    // Debug drawing switch (a flag).
    void setDebugDrawMask(int m) { debugMask_ = m; }
    int debugDrawMask() const { return debugMask_; }

private:
    Vec2 gravity_{0, -98};
    int debugMask_ = 0;
};

}  // namespace engine
