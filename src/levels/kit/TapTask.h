#pragma once
// One thing a child taps: while armed, a touch on it runs its tap. A tap is
// answered once: the task is no longer armed when its tap runs, and the chain
// the tap starts arms the next task (or this one again). A few things answer
// every tap while armed (the tailor's colour swatches). The task keeps
// whether it is armed, so no level keeps a flag of its own for it.

#include <functional>

#include "engine/base/Types.h"
#include "levels/kit/Task.h"

namespace engine {
class Node;
}  // namespace engine

struct TapTaskConfig {
    engine::Node* node = nullptr;
    TaskPoints points = TaskPoints::Layer;
    // On purpose a few things answer by their box alone, shown or not.
    bool hitShownOrNot = false;
    // Stays armed when tapped (answers every tap until disarmed).
    bool staysArmed = false;
    // What the tap runs (after the task is no longer armed, unless it stays armed).
    std::function<void()> tapped = {};
};

class TapTask {
public:
    TapTask() = default;
    explicit TapTask(TapTaskConfig config) : config_(std::move(config)) {}

    // Offered (or no longer): an armed task answers a touch on its node.
    void arm(bool armed = true) { armed_ = armed; }
    bool armed() const { return armed_; }
    engine::Node* node() const { return config_.node; }
    TaskPoints points() const { return config_.points; }

    // Whether the armed task's node holds the point.
    bool hit(engine::Vec2 point) const {
        return armed_ && taskHits(config_.node, config_.points, config_.hitShownOrNot, point);
    }
    // Touch begin: on a hit the tap runs; true then.
    bool tap(engine::Vec2 point);

private:
    TapTaskConfig config_;
    bool armed_ = false;
};
