#pragma once
// Per-node updates: nodes that asked for update(dt) every frame while on the
// stage. Nodes added during a tick start on the next one; removal is safe.

#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    // Adds / removes a node (no effect if already there / absent).
    void add(Node* node);
    void remove(Node* node);
    // Calls update(dt) on each node.
    void update(double dtSec);
    void clear();
    std::size_t size() const;

private:
    std::vector<Node*> nodes_;  // null once removed during a tick
    std::vector<Node*> added_;
    bool updating_ = false;
};

}  // namespace engine
