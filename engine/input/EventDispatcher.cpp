/*
 * Keeps one list of listeners and turns each injected input into calls on their handlers. A touch
 * begin, key or acceleration event asks `ordered` for a sorted snapshot of the enabled listeners
 * of its type, then checks registration and enabling again before each call, since an earlier
 * handler may have changed either. Touches span several calls: the begin stores the touch in
 * `touches_` and its claimants in `claims_` under the touch id, and later phases go to those
 * claimants without sorting again.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace engine {

// Last step of both add methods. They set `node_` beforehand, because the node's listener count is
// raised here and lowered again in `unregister`. The rising `order_` settles ties between equal
// priorities.
void EventDispatcher::registerListener(RefPtr<EventListener> l) {
    l->registered_ = true;
    l->order_ = nextOrder_++;
    if (l->node_) ++l->node_->listenerCount_;
    listeners_.push_back(std::move(l));
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(RefPtr<EventListener> listener, Node* node) {
    if (!listener || !node) return;
    // A listener has one `node_` and one `order_`, so it can be in the list only once. A second
    // add would overwrite `node_` and leave the first node's count too high.
    if (listener->registered_) {
        log("event listener registered twice; ignored");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    registerListener(std::move(listener));
}

void EventDispatcher::addEventListenerWithFixedPriority(RefPtr<EventListener> listener, int priority) {
    if (!listener) return;
    if (listener->registered_) {
        log("event listener registered twice; ignored");
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    registerListener(std::move(listener));
}

// Leaves `listeners_` alone: callers take the entry out themselves. Snapshots and claims may still
// hold the listener, and the cleared `registered_` is what makes them pass over it. The count must
// drop before `node_` is cleared.
void EventDispatcher::unregister(EventListener* l) {
    l->registered_ = false;
    if (l->node_) --l->node_->listenerCount_;
    l->node_ = nullptr;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
    if (it == listeners_.end()) return;
    // Erasing drops the list's reference, which may be the last one; this keeps the listener alive
    // for `unregister`.
    RefPtr<EventListener> keep = *it;
    // Dispatches iterate over their own snapshot, so erasing here is safe.
    listeners_.erase(it);
    unregister(keep.get());
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Matches are copied first because `remove_if` leaves unspecified values in the tail, and
    // `unregister` waits until after the erase because it clears the `node_` that the match reads.
    std::vector<RefPtr<EventListener>> gone;
    auto mine = [&](const RefPtr<EventListener>& l) { return l->node_ == node; };
    for (auto& l : listeners_)
        if (mine(l)) gone.push_back(l);
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), mine), listeners_.end());
    for (auto& l : gone) unregister(l.get());
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<RefPtr<EventListener>> gone;
    // The swap empties the list at once while `gone` keeps the listeners alive. With the claims
    // cleared too, touches in progress have nobody left to report to.
    gone.swap(listeners_);
    for (auto& l : gone) unregister(l.get());
    claims_.clear();
}

std::size_t EventDispatcher::listenerCount() const { return listeners_.size(); }

void EventDispatcher::clear() {
    removeAllEventListeners();
    touches_.clear();
    accelerometer_ = false;
    nextOrder_ = 0;
}

bool EventDispatcher::inputAllowed() const {
    return Stage::current().acceptsInput();
}

// Disabled listeners are left out here, so one that a handler enables mid-dispatch waits for the
// next event. Priorities 3, -1, 0 and -5 plus one node listener come out as -5, -1, node, 0, 3.
void EventDispatcher::ordered(EventListener::Type type, std::vector<RefPtr<EventListener>>& out) const {
    out.clear();
    std::vector<RefPtr<EventListener>> before, graph, after;
    for (auto& l : listeners_) {
        if (l->type_ != type || !l->enabled_) continue;
        if (l->node_) graph.push_back(l);
        else (l->fixedPriority_ < 0 ? before : after).push_back(l);
    }
    auto byPriority = [](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        return a->fixedPriority_ != b->fixedPriority_ ? a->fixedPriority_ < b->fixedPriority_ : a->order_ < b->order_;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);

    if (!graph.empty()) {
        // Rank each node of the running scene by draw order; the node drawn last is asked first.
        std::vector<Node*> visit;
        // Without a running scene `visit` stays empty, so no node-bound listener is called.
        if (Scene* scene = Stage::current().runningScene()) collectVisitOrder(scene, visit);
        std::unordered_map<Node*, int> rank;
        rank.reserve(visit.size());
        for (std::size_t i = 0; i < visit.size(); ++i) rank[visit[i]] = static_cast<int>(i);
        std::vector<std::pair<int, RefPtr<EventListener>>> ranked;
        for (auto& l : graph) {
            auto it = rank.find(l->node_);
            // Nodes not on the stage (or in another tree) are skipped.
            if (it != rank.end() && l->node_->isRunning()) ranked.emplace_back(it->second, l);
        }
        // Higher rank first, then earlier registration: (rank 7, order 4), (2, 1), (7, 3) becomes
        // (7, 3), (7, 4), (2, 1).
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second->order_ < b.second->order_;
        });
        graph.clear();
        for (auto& [r, l] : ranked) graph.push_back(std::move(l));
    }
    out.insert(out.end(), before.begin(), before.end());
    out.insert(out.end(), graph.begin(), graph.end());
    out.insert(out.end(), after.begin(), after.end());
}

void EventDispatcher::dispatchTouchBegan(int touchId, Vec2 point) {
    if (!inputAllowed()) return;
    touches_[touchId] = Touch(touchId, point);
    // A copy, because a handler may cancel touches or clear the dispatcher, which erases the map
    // entry.
    const Touch snapshotTouch = touches_[touchId];
    claims_[touchId].clear();
    std::vector<RefPtr<EventListener>> list;
    ordered(EventListener::Type::Touch, list);
    std::vector<RefPtr<EventListener>> got;
    for (auto& l : list) {
        if (!l->registered_ || !l->enabled_) continue;
        auto* tl = static_cast<TouchListener*>(l.get());
        if (!tl->onTouchBegan || !tl->onTouchBegan(snapshotTouch)) continue;
        got.push_back(l);
        // Claimants that do not swallow let the search go on, so one touch can have several.
        if (tl->isSwallowTouches()) break;
    }
    // The handlers may have removed every listener (claims_ was cleared): keep only live ones.
    auto& now = claims_[touchId];
    now.clear();
    for (auto& l : got)
        if (l->registered_) now.push_back(l);
}

void EventDispatcher::cancelTouches() {
    std::vector<std::pair<int, Vec2>> live;
    // Collected before dispatching, since each cancel erases from `touches_`. Sorting by id gives
    // a fixed order that the hash map does not.
    for (const auto& [id, touch] : touches_) live.emplace_back(id, touch.location());
    std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [id, at] : live) dispatchTouchPhase(id, at, Phase::Cancelled);
}

void EventDispatcher::dispatchTouchPhase(int touchId, Vec2 point, Phase phase) {
    if (!inputAllowed()) return;
    auto t = touches_.find(touchId);
    // An id with no recorded begin, or one already ended or cancelled, is ignored.
    if (t == touches_.end()) return;
    t->second.moveTo(point);
    const Touch touch = t->second;
    std::vector<RefPtr<EventListener>> list;
    if (auto c = claims_.find(touchId); c != claims_.end()) list = c->second;
    // Forgotten before the handlers run, so one that calls `cancelTouches` does not cancel this
    // touch again, and one that begins a touch with the same id keeps its new entry.
    if (phase != Phase::Moved) {
        claims_.erase(touchId);
        touches_.erase(touchId);
    }
    for (auto& l : list) {
        if (!l->registered_ || !l->enabled_) continue;
        auto* tl = static_cast<TouchListener*>(l.get());
        const auto& fn = phase == Phase::Moved   ? tl->onTouchMoved
                         : phase == Phase::Ended ? tl->onTouchEnded
                                                 : tl->onTouchCancelled;
        if (fn) fn(touch);
    }
}

void EventDispatcher::dispatchTouchMoved(int touchId, Vec2 point) { dispatchTouchPhase(touchId, point, Phase::Moved); }
void EventDispatcher::dispatchTouchEnded(int touchId, Vec2 point) { dispatchTouchPhase(touchId, point, Phase::Ended); }
void EventDispatcher::dispatchTouchCancelled(int touchId, Vec2 point) {
    dispatchTouchPhase(touchId, point, Phase::Cancelled);
}

void EventDispatcher::dispatchKeyPressed(KeyCode key) {
    if (!inputAllowed()) return;
    std::vector<RefPtr<EventListener>> list;
    ordered(EventListener::Type::Keyboard, list);
    for (auto& l : list) {
        // The cast relies on `ordered` having filtered by type, which each listener class sets in
        // its constructor.
        auto* kl = static_cast<KeyboardListener*>(l.get());
        if (l->registered_ && l->enabled_ && kl->onKeyPressed) kl->onKeyPressed(key);
    }
}

void EventDispatcher::dispatchKeyReleased(KeyCode key) {
    if (!inputAllowed()) return;
    std::vector<RefPtr<EventListener>> list;
    ordered(EventListener::Type::Keyboard, list);
    for (auto& l : list) {
        auto* kl = static_cast<KeyboardListener*>(l.get());
        if (l->registered_ && l->enabled_ && kl->onKeyReleased) kl->onKeyReleased(key);
    }
}

void EventDispatcher::dispatchAcceleration(const Acceleration& a) {
    // The switch starts off, so samples are dropped until `setAccelerometerEnabled(true)`.
    if (!accelerometer_ || !inputAllowed()) return;
    std::vector<RefPtr<EventListener>> list;
    ordered(EventListener::Type::Acceleration, list);
    for (auto& l : list) {
        auto* al = static_cast<AccelerationListener*>(l.get());
        if (l->registered_ && l->enabled_ && al->onAcceleration) al->onAcceleration(a);
    }
}

}  // namespace engine
