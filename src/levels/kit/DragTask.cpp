/*
 * Carries one drag from pick to end: a hit on the armed node holds it, moves carry it along, and
 * either meeting the target or letting go ends the hold and runs the matching callback. The drop
 * is decided during a move, not on release.
 */
#include "levels/kit/DragTask.h"

#include "engine/scene/Node.h"
#include "engine/scene/Shown.h"
#include "frame/WorldHits.h"

using namespace engine;

bool DragTask::hit(Vec2 point) const {
    if (!armed_ || !config_.node) return false;
    const Vec2 local =
        config_.points == DragTaskConfig::Points::World ? inParent(config_.node, point) : point;
    return config_.hitShownOrNot ? touchHitsShownOrNot(config_.node, local) : touchHits(config_.node, local);
}

bool DragTask::pickUp(Vec2 point) {
    if (!hit(point)) return false;
    held_ = true;
    return true;
}

bool DragTask::follow(Vec2 point) {
    if (!held_) return false;
    Node* node = config_.node;
    if (config_.points == DragTaskConfig::Points::World) {
        node->setPosition(inParent(node, point));
        return meet(node, config_.target);
    }
    node->setPosition(point);
    return node->boundingBox().intersectsRect(config_.target->boundingBox());
}

bool DragTask::dragTo(Vec2 point) {
    if (!follow(point)) return false;
    // Disarmed before the callback runs, so that the callback may arm the task again without that
    // being undone.
    finish();
    if (config_.dropped) config_.dropped();
    return true;
}

void DragTask::finish() {
    armed_ = held_ = false;
}

bool DragTask::letGo() {
    if (!held_) return false;
    // The task stays armed, so a thing that missed its target can be picked up again unless
    // sentBack disarms it.
    held_ = false;
    if (config_.sentBack) config_.sentBack();
    return true;
}
