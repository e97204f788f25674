/*
 * Runs the per-frame updates of a list of node pointers, letting a node's update add or remove
 * nodes, itself included. During a tick, additions wait in added_ and removals null their slot, so
 * the loop's indices stay valid; the end of update() drops the nulls and appends the waiting
 * nodes.
 */
#include "engine/director/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void Scheduler::add(Node* node) {
    if (!node) return;
    if (std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end()) return;
    // A node removed and added again within one tick passes both checks, as its old slot is null.
    if (std::find(added_.begin(), added_.end(), node) != added_.end()) return;
    (updating_ ? added_ : nodes_).push_back(node);
}

void Scheduler::remove(Node* node) {
    auto drop = [&](std::vector<Node*>& list) {
        auto it = std::find(list.begin(), list.end(), node);
        if (it == list.end()) return;
        if (updating_) *it = nullptr;
        else list.erase(it);
    };
    drop(nodes_);
    added_.erase(std::remove(added_.begin(), added_.end(), node), added_.end());
}

void Scheduler::update(double dtSec) {
    updating_ = true;
    const std::size_t n = nodes_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Node* node = nodes_[i]) node->update(dtSec);
    updating_ = false;
    nodes_.erase(std::remove(nodes_.begin(), nodes_.end(), nullptr), nodes_.end());
    nodes_.insert(nodes_.end(), added_.begin(), added_.end());
    added_.clear();
}

void Scheduler::clear() {
    nodes_.clear();
    added_.clear();
}

std::size_t Scheduler::size() const {
    // Nulled slots are left out, so the count also holds in mid-tick.
    return added_.size() + std::count_if(nodes_.begin(), nodes_.end(), [](Node* n) { return n != nullptr; });
}

}  // namespace engine
