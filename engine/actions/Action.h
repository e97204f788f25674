#pragma once
// Actions change a node over time. Time is the director's fixed frame step,
// in double seconds. An action's first step (no time elapsed) runs in the
// frame it is started; a finite action of d seconds ends on the first frame at
// or after d after that frame (compared with kTimeEpsilon); the time a step did not use is
// handed on, so chains of waits never drift. Instant actions run in the same
// frame as the step before them ends. An action dies with its node: once its
// node leaves the stage (or is destroyed) nothing more of it runs.

#include <limits>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Slack for "at or after": 45 steps of 1/30 s end a 1.5 s wait on frame 45.
inline constexpr double kTimeEpsilon = 1e-6;

class Action : public Ref {
public:
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    // Binds to `target` and starts from the beginning (the manager calls it).
    void startWithTarget(Node* target);
    // Advances by dt; returns the time not used when this step finished the action, else 0.
    virtual double step(double dtSec) = 0;
    // Ends the action for good where it is; nothing more of it runs (the
    // manager does this when the node stops its actions or leaves the stage).
    void cancel();
    // Length in seconds (0 for instant actions, kForever for endless ones).
    double durationSec() const { return durationSec_; }
    bool isDone() const { return done_; }
    bool isStopped() const { return stopped_; }
    Node* target() const { return target_; }
    // True for actions the game drives after starting them (timelines): the
    // node keeps them alive as long as it lives, inert once stopped.
    virtual bool keptByTarget() const { return false; }
    // A number the game may use to find the action.
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

protected:
    explicit Action(double durationSec) : durationSec_(durationSec) {}
    // Capture start values here.
    virtual void onStart() {}
    // Stop inner actions here.
    virtual void onStop() {}

    Node* target_ = nullptr;
    double durationSec_ = 0;
    bool done_ = false;
    bool stopped_ = false;
    int tag_ = -1;
};

// An action of known length, driven by its progress 0..1 (eases reshape it).
class FiniteAction : public Action {
public:
    double step(double dtSec) override;
    // Shows the action at progress p (0 start, 1 end; eases may go beyond).
    virtual void update(double progress) = 0;
    // Seconds advanced since the start.
    double elapsedSec() const { return elapsedSec_; }

protected:
    explicit FiniteAction(double durationSec) : Action(durationSec < 0 ? 0 : durationSec) {}
    void onStart() override;
    virtual void onBegin() {}  // start values, after the elapsed time is reset
    double elapsedSec_ = 0;
};

// An action of no length: runs once when reached.
class InstantAction : public FiniteAction {
public:
    void update(double progress) override;

protected:
    InstantAction() : FiniteAction(0) {}
    void onBegin() override { ran_ = false; }
    virtual void run() = 0;
    bool ran_ = false;
};

}  // namespace engine
