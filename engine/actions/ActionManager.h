#pragma once
// Runs the actions of every node, once per frame (the director owns it).
// An action takes its first step, with no time elapsed, in the frame it is
// started (or, for a node not yet on the stage, the frame the node enters),
// and from the next frame on one frame's time per frame: so a wait of d
// seconds ends on the first frame at or after d after the frame it began in,
// whether it was started by a touch, a callback or a scene entering.
// Removal during a step is safe.

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class ActionManager {
public:
    // Starts `action` on `target` (waiting if the target is not running).
    void add(RefPtr<Action> action, Node* target);
    // Stops and forgets one action / every action of a node.
    void remove(Action* action);
    void removeAllFromTarget(Node* target);
    // Lets the waiting actions of a node run (it entered the stage).
    void resumeTarget(Node* target);
    // A new frame begins: actions started from now on belong to it (and are
    // not advanced by this frame's update). update() alone also begins one.
    void beginFrame();
    // Advances every running action by dt; finished ones are dropped.
    void update(double dtSec);
    // Stops everything (Director::reset).
    void clear();
    // Actions known (running or waiting).
    std::size_t size() const;

private:
    struct Entry {
        RefPtr<Action> action;  // null once removed
        Node* target = nullptr;
        bool waiting = false;
        unsigned long long startFrame = 0;  // the frame of its first step
    };
    void forget(Entry& e);
    // The first step at no elapsed time; a finished action is dropped.
    void firstStep(const RefPtr<Action>& action);
    void compact();
    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // added during update: joined after it
    unsigned long long frame_ = 0;
    bool frameBegun_ = false;
    bool updating_ = false;
    bool dirty_ = false;
};

}  // namespace engine
