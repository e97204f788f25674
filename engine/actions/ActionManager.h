#pragma once
// Runs the actions of every node, once per frame (the director owns it).
// Actions added while it iterates start on the next tick; actions of nodes
// that are not on the stage wait; removal during a step is safe.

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
    };
    void forget(Entry& e);
    void compact();
    std::vector<Entry> entries_;
    std::vector<Entry> added_;  // added during update: start next tick
    bool updating_ = false;
    bool dirty_ = false;
};

}  // namespace engine
