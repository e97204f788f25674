/*
 * Keeps one ordered list of entries and walks it for touch begin, move and end, and to report the
 * armed tasks. An entry is a tap task, a drag task or a check with its offers. The list holds
 * plain pointers and references, so tasks and carriers must outlive it. At touch begin the first
 * verdict other than GoOn stops the walk; moves and ends concern the drag entries alone.
 */
#include "levels/kit/TaskList.h"

#include "engine/scene/ParticleSystem.h"
#include "levels/kit/DragTask.h"
#include "levels/kit/PickCarrier.h"
#include "levels/kit/TapTask.h"

using namespace engine;

void TaskList::tap(TapTask& task, TouchVerdict onHit) { entries_.push_back({.tap = &task, .onHit = onHit}); }

void TaskList::pick(DragTask& task, TouchVerdict onHit) {
    entries_.push_back({.drag = &task, .onHit = onHit});
}

void TaskList::check(Check check, Offers offers) {
    entries_.push_back({.check = std::move(check), .offers = std::move(offers)});
}

void TaskList::carry(DragTask& task) { entries_.push_back({.drag = &task, .askedAtBegin = false}); }

void TaskList::pickFrom(PickCarrier& carrier) {
    check([&carrier](const TouchPoints& touch) { return carrier.touch(touch.world); },
          [&carrier](std::vector<ArmedTask>& armed) { carrier.offers(armed); });
    // Not asked at begin, or the walk would try to pick up what the check before it has just put
    // in the hand.
    carry(carrier.task());
}

bool TaskList::touchBegan(const TouchPoints& touch) {
    // A callback run from here must not add entries: growing the vector would invalidate this
    // loop.
    for (const Entry& e : entries_) {
        TouchVerdict verdict = TouchVerdict::GoOn;
        if (e.tap && e.tap->tap(touch.in(e.tap->points()))) verdict = e.onHit;
        if (e.drag && e.askedAtBegin && e.drag->pickUp(touch.in(e.drag->points()))) verdict = e.onHit;
        if (e.check) verdict = e.check(touch);
        if (verdict != TouchVerdict::GoOn) return verdict == TouchVerdict::Claimed;
    }
    return true;
}

void TaskList::touchMoved(const TouchPoints& touch, ParticleSystem* trail) {
    for (const Entry& e : entries_) {
        if (!e.drag || !e.drag->held()) continue;
        if (trail && e.drag->stopsTrail()) trail->stop();
        e.drag->carry(touch.in(e.drag->points()));
    }
}

void TaskList::touchEnded() {
    for (const Entry& e : entries_)
        if (e.drag) e.drag->letGo();
}

std::vector<ArmedTask> TaskList::armed() const {
    std::vector<ArmedTask> armed;
    for (const Entry& e : entries_) {
        if (e.tap && e.tap->armed()) armed.push_back({Gesture::Tap, e.tap->node()});
        // A held task stays listed even if it is no longer armed.
        if (e.drag && (e.drag->armed() || e.drag->held()))
            armed.push_back({e.drag->gesture(), e.drag->node(), e.drag->target(), e.drag->held()});
        if (e.offers) e.offers(armed);
    }
    return armed;
}
