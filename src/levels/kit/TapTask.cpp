/*
 * Runs an armed task's tap on a hit, disarming it first so the callback can arm it again.
 */
#include "levels/kit/TapTask.h"

bool TapTask::tap(engine::Vec2 point) {
    if (!hit(point)) return false;
    if (!config_.staysArmed) armed_ = false;
    if (config_.tapped) config_.tapped();
    return true;
}
