/*
 * Tests a touch against a task's node, in the space of the node's parent; without a node nothing
 * is hit.
 */
#include "levels/kit/Task.h"

#include "engine/scene/Shown.h"
#include "frame/WorldHits.h"

using namespace engine;

bool taskHits(const Node* node, TaskPoints points, bool shownOrNot, Vec2 point) {
    if (!node) return false;
    const Vec2 local = points == TaskPoints::World ? inParent(node, point) : point;
    return shownOrNot ? touchHitsShownOrNot(node, local) : touchHits(node, local);
}
