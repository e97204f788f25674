#pragma once
// Delivers input to listeners (the director owns it). Order for touches and
// keys: fixed priorities below 0 (lowest first), then scene-graph listeners
// (node drawn on top first; several on one node in order of registration),
// then fixed priorities of 0 and above (lowest first).
// Touch begin goes down that list until a swallowing listener claims it.
// Keys go to every listener. Removing listeners during a dispatch is safe:
// a removed listener receives nothing more; listeners added meanwhile wait
// for the next event. Input is ignored during a fade and while stopped.

#include <unordered_map>
#include <vector>

#include "engine/input/EventListener.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    // Registers a listener bound to `node` (scene-graph priority).
    void addEventListenerWithSceneGraphPriority(RefPtr<EventListener> listener, Node* node);
    // Registers a listener with a fixed priority (not bound to a node).
    void addEventListenerWithFixedPriority(RefPtr<EventListener> listener, int priority);
    // Unregisters one listener / those bound to a node / all (the menus' too).
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    // Registered listeners.
    std::size_t listenerCount() const;

    // Injection from the platform layer (design units, origin bottom left).
    void dispatchTouchBegan(int touchId, Vec2 point);
    void dispatchTouchMoved(int touchId, Vec2 point);
    void dispatchTouchEnded(int touchId, Vec2 point);
    void dispatchTouchCancelled(int touchId, Vec2 point);
    // Cancels every touch in progress where its finger is (a dialog opening
    // over a drag): its claimants hear the cancel, then nothing more of it.
    void cancelTouches();
    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);
    void dispatchAcceleration(const Acceleration& a);

    // The device accelerometer switch (a flag on the desktop).
    void setAccelerometerEnabled(bool on) { accelerometer_ = on; }
    bool isAccelerometerEnabled() const { return accelerometer_; }

    // Forgets everything (Director::reset).
    void clear();

private:
    enum class Phase { Moved, Ended, Cancelled };
    bool inputAllowed() const;
    void registerListener(RefPtr<EventListener> l);
    void unregister(EventListener* l);
    void ordered(EventListener::Type type, std::vector<RefPtr<EventListener>>& out) const;
    void dispatchTouchPhase(int touchId, Vec2 point, Phase phase);

    std::vector<RefPtr<EventListener>> listeners_;
    std::unordered_map<int, Touch> touches_;
    std::unordered_map<int, std::vector<RefPtr<EventListener>>> claims_;
    unsigned nextOrder_ = 0;
    bool accelerometer_ = false;
};

}  // namespace engine
