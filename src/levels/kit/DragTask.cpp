/*
 * Moves one thing with the finger from pick-up to drop, rub or return, calling the level's hooks
 * on the way. A pick-up needs armed_, later steps only held_, so a thing given by hold moves
 * unarmed. A drop clears both flags, a let-go only held_, leaving it ready for another pick-up.
 */
#include "levels/kit/DragTask.h"

#include "engine/scene/Node.h"
#include "frame/WorldHits.h"

using namespace engine;

bool DragTask::hit(Vec2 point) const {
    return armed_ && taskHits(config_.node, config_.points, config_.hitShownOrNot, point);
}

bool DragTask::pickUp(Vec2 point) {
    if (!hit(point)) return false;
    held_ = true;
    if (config_.picked) config_.picked();
    return true;
}

bool DragTask::follow(Vec2 point) {
    if (!held_) return false;
    Node* node = config_.node;
    const Node* target = config_.target;
    if (config_.points == TaskPoints::World) {
        node->setPosition(inParent(node, point));
        return target && meet(node, target);
    }
    node->setPosition(point);
    return target && node->boundingBox().intersectsRect(target->boundingBox());
}

bool DragTask::carry(Vec2 point) {
    if (!held_) return false;
    const bool over = follow(point);
    if (gesture() == Gesture::Rub) {
        const auto& then = over ? config_.rubbed : config_.movedOff;
        if (then) then();
        return over;
    }
    if (!over) return false;
    // Ended before the hook runs, so a drop that arms this task again is not undone.
    finish();
    if (config_.dropped) config_.dropped();
    return true;
}

void DragTask::finish() {
    armed_ = held_ = false;
}

bool DragTask::letGo() {
    if (!held_) return false;
    held_ = false;
    if (config_.sentBack) config_.sentBack();
    return true;
}
