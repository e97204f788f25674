/*
 * Keeps a list of actions with their target nodes and steps the ones not waiting once per update.
 * Starting an action gives it a zero-time step at once, or when its waiting node resumes, and a
 * frame stamp keeps the same frame's update from advancing it again. Because a step may call back
 * into the manager, removal only empties an entry and additions go to a second list until the tick
 * is over.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void ActionManager::add(RefPtr<Action> action, Node* target) {
    if (!action || !target) return;
    // Timelines live as long as their node, inert once stopped.
    auto& kept = target->keptActions_;
    if (action->keptByTarget() && std::find(kept.begin(), kept.end(), action) == kept.end()) kept.push_back(action);
    action->startWithTarget(target);
    ++target->actionCount_;
    const bool waiting = !target->isRunning();
    // The entry takes over the pointer, so this second reference keeps the action usable for its
    // first step. The entry is stored before that step so that remove() can find it.
    RefPtr<Action> hold = action;
    Entry e{std::move(action), target, waiting, frame_};
    (updating_ ? added_ : entries_).push_back(std::move(e));
    if (!waiting) firstStep(hold);
}

void ActionManager::firstStep(const RefPtr<Action>& action) {
    // A zero-length action finishes right here, so add() can run its effect before returning.
    action->step(0);
    if (action->isDone()) remove(action.get());
}

void ActionManager::beginFrame() {
    // Counting here lets input handled before update() share its frame: if this makes it 6, an
    // action added now is stamped 6, skipped by this frame's update and advanced in frame 7.
    ++frame_;
    frameBegun_ = true;
}

void ActionManager::forget(Entry& e) {
    if (!e.action) return;
    // The entry is emptied before cancel(), so anything onStop() triggers already sees it as gone.
    // The target's counter is written too, so the node must still exist.
    RefPtr<Action> a = std::move(e.action);
    e.action = nullptr;
    --e.target->actionCount_;
    a->cancel();
    dirty_ = true;
}

void ActionManager::remove(Action* action) {
    for (auto* list : {&entries_, &added_})
        for (Entry& e : *list)
            if (e.action.get() == action) { forget(e); break; }
    // During a tick the emptied entry stays in place, since update() is walking by index; it
    // compacts afterwards.
    if (!updating_) compact();
}

void ActionManager::removeAllFromTarget(Node* target) {
    for (auto* list : {&entries_, &added_})
        for (Entry& e : *list)
            if (e.action && e.target == target) forget(e);
    if (!updating_) compact();
}

void ActionManager::resumeTarget(Node* target) {
    // Collected first: a first step may start or stop other actions.
    std::vector<RefPtr<Action>> woken;
    for (auto* list : {&entries_, &added_})
        for (Entry& e : *list)
            if (e.action && e.target == target && e.waiting) {
                e.waiting = false;
                // Stamped with the current frame, not the one of add(), so the coming update does
                // not advance it a second time.
                e.startFrame = frame_;
                woken.push_back(e.action);
            }
    for (auto& a : woken)
        if (!a->isStopped() && !a->isDone()) firstStep(a);
}

void ActionManager::compact() {
    if (!dirty_) return;
    auto dead = [](const Entry& e) { return !e.action; };
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
    added_.erase(std::remove_if(added_.begin(), added_.end(), dead), added_.end());
    dirty_ = false;
}

void ActionManager::update(double dtSec) {
    if (!frameBegun_) ++frame_;
    frameBegun_ = false;
    updating_ = true;
    // By index: the list does not grow during the tick (newcomers wait in added_).
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Those that began in this frame took their step when they began.
        if (!entries_[i].action || entries_[i].waiting || entries_[i].startFrame == frame_) continue;
        RefPtr<Action> hold = entries_[i].action;  // survives its node dying mid-step
        hold->step(dtSec);
        // The entry is read again because the step may have removed its own action.
        if (hold->isDone() && entries_[i].action == hold) forget(entries_[i]);
    }
    updating_ = false;
    compact();
    if (!added_.empty()) {
        for (Entry& e : added_) entries_.push_back(std::move(e));
        added_.clear();
    }
}

void ActionManager::clear() {
    for (auto* list : {&entries_, &added_})
        for (Entry& e : *list) forget(e);
    entries_.clear();
    added_.clear();
    dirty_ = false;
}

std::size_t ActionManager::size() const {
    std::size_t n = 0;
    for (auto* list : {&entries_, &added_})
        for (const Entry& e : *list) n += e.action ? 1 : 0;
    return n;
}

}  // namespace engine
