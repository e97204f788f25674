#pragma once
// Listeners the event dispatcher calls. Each is registered either with
// scene-graph priority (bound to a node: the node drawn on top is asked first,
// nodes not on the stage are skipped, a destroyed node's listeners go away) or
// with a fixed priority (see EventDispatcher).

#include <functional>

#include "engine/base/Ref.h"
#include "engine/base/Touch.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Node;
class PhysicsContact;

class EventListener : public Ref {
public:
    enum class Type { Touch, Keyboard, Acceleration, PhysicsContact };
    Type type() const { return type_; }
    // A disabled listener receives nothing.
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    // True while registered with the dispatcher.
    bool isRegistered() const { return registered_; }
    // The node it is bound to (scene-graph priority), or null.
    Node* node() const { return node_; }
    int fixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type t) : type_(t) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned order_ = 0;  // order of registration
};

// One touch at a time: onTouchBegan returns true to claim the touch; only a
// claimed touch delivers its move, end and cancel to this listener.
class TouchListener : public EventListener {
public:
    static RefPtr<TouchListener> create() { return makeRef<TouchListener>(); }
    TouchListener() : EventListener(Type::Touch) {}
    // A swallowing listener that claims a touch hides it from the listeners after it.
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

private:
    bool swallow_ = false;
};

class KeyboardListener : public EventListener {
public:
    static RefPtr<KeyboardListener> create() { return makeRef<KeyboardListener>(); }
    KeyboardListener() : EventListener(Type::Keyboard) {}
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

struct Acceleration {
    double x = 0, y = 0, z = 0, timestampSec = 0;
};

// Never fires on the desktop; kept so screens can register one.
class AccelerationListener : public EventListener {
public:
    static RefPtr<AccelerationListener> create(std::function<void(const Acceleration&)> fn) {
        auto l = makeRef<AccelerationListener>();
        l->onAcceleration = std::move(fn);
        return l;
    }
    AccelerationListener() : EventListener(Type::Acceleration) {}
    std::function<void(const Acceleration&)> onAcceleration;
};

// Physics contacts; nothing collides in the game, so it never fires.
class PhysicsContactListener : public EventListener {
public:
    static RefPtr<PhysicsContactListener> create() { return makeRef<PhysicsContactListener>(); }
    PhysicsContactListener() : EventListener(Type::PhysicsContact) {}
    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<bool(PhysicsContact&)> onContactPreSolve;
    std::function<void(PhysicsContact&)> onContactPostSolve;
    std::function<void(PhysicsContact&)> onContactSeparate;
};

}  // namespace engine
