#pragma once
// The actions the game uses. Game code usually builds them with the short
// helpers of engine/actions/Dsl.h.

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/base/Types.h"

namespace engine {

class ProgressBar;
using FinitePtr = RefPtr<FiniteAction>;

// ---- moves, scales, turns ----
class MoveTo : public FiniteAction {
public:
    MoveTo(double durationSec, Vec2 to) : FiniteAction(durationSec), to_(to) {}
    void update(double p) override;
protected:
    void onBegin() override;
    Vec2 from_, to_;
};

class MoveBy : public FiniteAction {
public:
    MoveBy(double durationSec, Vec2 delta) : FiniteAction(durationSec), delta_(delta) {}
    void update(double p) override;
protected:
    void onBegin() override;
    Vec2 from_, delta_, last_;
};

class ScaleTo : public FiniteAction {
public:
    ScaleTo(double durationSec, float s) : ScaleTo(durationSec, s, s) {}
    ScaleTo(double durationSec, float sx, float sy) : FiniteAction(durationSec), toX_(sx), toY_(sy) {}
    void update(double p) override;
protected:
    void onBegin() override;
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

// Turns the short way round to an angle (degrees, clockwise).
class RotateTo : public FiniteAction {
public:
    RotateTo(double durationSec, float degrees) : FiniteAction(durationSec), to_(degrees) {}
    void update(double p) override;
protected:
    void onBegin() override;
    float from_ = 0, to_, delta_ = 0;
};

class RotateBy : public FiniteAction {
public:
    RotateBy(double durationSec, float degrees) : FiniteAction(durationSec), delta_(degrees) {}
    void update(double p) override;
protected:
    void onBegin() override;
    float from_ = 0, delta_;
};

// ---- look ----
class FadeTo : public FiniteAction {
public:
    FadeTo(double durationSec, uint8_t opacity) : FiniteAction(durationSec), to_(opacity) {}
    void update(double p) override;
protected:
    void onBegin() override;
    uint8_t from_ = 255, to_;
};

class FadeIn : public FadeTo {
public:
    explicit FadeIn(double durationSec) : FadeTo(durationSec, 255) {}
};

class FadeOut : public FadeTo {
public:
    explicit FadeOut(double durationSec) : FadeTo(durationSec, 0) {}
};

class TintTo : public FiniteAction {
public:
    TintTo(double durationSec, Color3B to) : FiniteAction(durationSec), to_(to) {}
    void update(double p) override;
protected:
    void onBegin() override;
    Color3B from_, to_;
};

// Fills a ProgressBar to a percentage (inert on other nodes).
class ProgressTo : public FiniteAction {
public:
    ProgressTo(double durationSec, float percentage) : FiniteAction(durationSec), to_(percentage) {}
    void update(double p) override;
protected:
    void onBegin() override;
    ProgressBar* bar_ = nullptr;
    float from_ = 0, to_;
};

// ---- time and instants ----
class DelayTime : public FiniteAction {
public:
    explicit DelayTime(double durationSec) : FiniteAction(durationSec) {}
    void update(double) override {}
};

class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
protected:
    void run() override;
    std::function<void()> fn_;
};

class Show : public InstantAction { protected: void run() override; };
class Hide : public InstantAction { protected: void run() override; };
// Removes the node from its parent (the node's actions stop with it).
class RemoveSelf : public InstantAction { protected: void run() override; };

// ---- composition ----
// Steps one after the other; each starts with the time the previous one left.
class Sequence : public FiniteAction {
public:
    explicit Sequence(std::vector<FinitePtr> steps);
    void update(double p) override;
protected:
    void onBegin() override;
    void onStop() override;
    std::vector<FinitePtr> steps_;
    std::vector<double> endSec_;  // cumulative end of each step
    int current_ = -1;            // step in progress (-1: none started)
};

// Actions together; lasts as long as the longest.
class Spawn : public FiniteAction {
public:
    explicit Spawn(std::vector<FinitePtr> actions);
    void update(double p) override;
protected:
    void onBegin() override;
    void onStop() override;
    std::vector<FinitePtr> actions_;
    std::vector<char> finished_;
};

// An action `times` times; each round starts with the time the last one left.
class Repeat : public FiniteAction {
public:
    Repeat(FinitePtr inner, int times);
    void update(double p) override;
protected:
    void onBegin() override;
    void onStop() override;
    FinitePtr inner_;
    int times_;
    int round_ = 0;
};

// An action over and over until stopped; rounds never drift.
class RepeatForever : public Action {
public:
    explicit RepeatForever(FinitePtr inner);
    double step(double dtSec) override;
protected:
    void onStart() override;
    void onStop() override;
    FinitePtr inner_;
    double elapsedSec_ = 0;
    long long round_ = 0;
};

// Reshapes the time of an action (the whole action, as one curve).
class EaseAction : public FiniteAction {
public:
    EaseAction(Ease ease, FinitePtr inner);
    void update(double p) override;
protected:
    void onBegin() override;
    void onStop() override;
    Ease ease_;
    FinitePtr inner_;
};

}  // namespace engine
