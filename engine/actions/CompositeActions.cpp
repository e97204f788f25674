/*
 * Builds timed actions out of other actions. The outer action is stepped, and a composite turns
 * its progress back into seconds, then shows its inner actions by calling update() on them, never
 * step(). Inner actions are started with startWithTarget() when their turn comes, so they capture
 * the values their predecessors left. An update may run game code that cancels the composite, so
 * the loops watch stopped_ and onStop() passes the cancel on to inner actions.
 */
#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

double totalOf(const std::vector<FinitePtr>& steps) {
    double sum = 0;
    for (auto& s : steps) sum += s->durationSec();
    return sum;
}

double longestOf(const std::vector<FinitePtr>& all) {
    double m = 0;
    for (auto& a : all) m = std::max(m, a->durationSec());
    return m;
}

// Progress of a step `localSec` into it.
double progressOf(double localSec, double durationSec) {
    // Local time can fall below zero when an ease swings back before the current step's start; it
    // is then held at progress 0.
    return durationSec > 0 ? std::max(0.0, localSec / durationSec) : 1.0;
}

}  // namespace

// ---- Sequence ----

Sequence::Sequence(std::vector<FinitePtr> steps) : FiniteAction(totalOf(steps)), steps_(std::move(steps)) {
    steps_.erase(std::remove(steps_.begin(), steps_.end(), nullptr), steps_.end());
    double end = 0;
    // Steps of 0.5, 0 and 1 s give ends of 0.5, 0.5 and 1.5.
    for (auto& s : steps_) endSec_.push_back(end += s->durationSec());
}

void Sequence::onBegin() {
    current_ = steps_.empty() ? -1 : 0;
    if (current_ == 0) steps_[0]->startWithTarget(target_);
}

// With steps of 0.5 and 1 s, p = 0.4 means t = 0.6: the first step is shown at 1.0, the second
// starts, and its local 0.1 s shows it at progress 0.1. One call can thus pass several steps,
// which is how instants run in the frame the step before them ends.
void Sequence::update(double p) {
    const bool finishing = p >= 1;
    // Each step's start is the sum of the ones before, so leftovers carry over exactly.
    const double t = finishing ? durationSec_ : p * durationSec_;
    const int n = static_cast<int>(steps_.size());
    while (current_ >= 0 && current_ < n && !stopped_) {
        FiniteAction& s = *steps_[current_];
        const double begin = current_ == 0 ? 0 : endSec_[current_ - 1];
        const double local = t - begin;
        if (finishing || local >= s.durationSec() - kTimeEpsilon) {
            s.update(1.0);
            // The step may have removed the node; going on would start the next step on a node
            // that is done with this action.
            if (stopped_) return;
            if (++current_ < n) steps_[current_]->startWithTarget(target_);
            continue;
        }
        // An ease going backwards stays in the current step (steps already run are not undone).
        s.update(progressOf(local, s.durationSec()));
        return;
    }
}

void Sequence::onStop() {
    // Only the current step can be under way. Once the last one has ended, current_ equals the
    // step count and nothing is cancelled.
    if (current_ >= 0 && current_ < static_cast<int>(steps_.size())) steps_[current_]->cancel();
}

// ---- Spawn ----

Spawn::Spawn(std::vector<FinitePtr> actions) : FiniteAction(longestOf(actions)), actions_(std::move(actions)) {
    actions_.erase(std::remove(actions_.begin(), actions_.end(), nullptr), actions_.end());
}

void Spawn::onBegin() {
    // Cleared before any child starts, because onStop() reads these flags if a start cancels the
    // group.
    finished_.assign(actions_.size(), 0);
    for (auto& a : actions_) {
        a->startWithTarget(target_);
        if (stopped_) return;
    }
}

void Spawn::update(double p) {
    const bool finishing = p >= 1;
    const double t = finishing ? durationSec_ : p * durationSec_;
    for (std::size_t i = 0; i < actions_.size() && !stopped_; ++i) {
        if (finished_[i]) continue;
        FiniteAction& a = *actions_[i];
        if (finishing || t >= a.durationSec() - kTimeEpsilon) {
            // Marked before the update, so a cancel from inside it does not reach this child
            // again. A finished child also stays finished if an ease moves time backwards.
            finished_[i] = 1;
            a.update(1.0);
        } else {
            a.update(progressOf(t, a.durationSec()));
        }
    }
}

void Spawn::onStop() {
    // Flags do not exist until the first start, so a missing flag counts as not finished.
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (i >= finished_.size() || !finished_[i]) actions_[i]->cancel();
}

// ---- Repeat ----

Repeat::Repeat(FinitePtr inner, int times)
    : FiniteAction(inner ? inner->durationSec() * std::max(0, times) : 0), inner_(std::move(inner)),
      times_(inner_ ? std::max(0, times) : 0) {}

void Repeat::onBegin() {
    round_ = 0;
    // times_ is 0 when there is no inner action, so this test also guards the pointer, here and in
    // update().
    if (times_ > 0) inner_->startWithTarget(target_);
}

// Three rounds of 0.5 s at p = 0.7 give t = 1.05: rounds 0 and 1 end, and round 2 is 0.05 s in, at
// progress 0.1.
void Repeat::update(double p) {
    const bool finishing = p >= 1;
    const double d = inner_ ? inner_->durationSec() : 0;
    const double t = finishing ? durationSec_ : p * durationSec_;
    while (round_ < times_ && !stopped_) {
        // Round k starts at k * d: no drift from one round to the next.
        const double local = t - round_ * d;
        if (finishing || local >= d - kTimeEpsilon) {
            inner_->update(1.0);
            if (stopped_) return;
            if (++round_ < times_) inner_->startWithTarget(target_);
            continue;
        }
        inner_->update(progressOf(local, d));
        return;
    }
}

void Repeat::onStop() {
    if (inner_ && round_ < times_) inner_->cancel();
}

// ---- RepeatForever ----

RepeatForever::RepeatForever(FinitePtr inner) : Action(kForever), inner_(std::move(inner)) {}

void RepeatForever::onStart() {
    elapsedSec_ = 0;
    round_ = 0;
    if (inner_) inner_->startWithTarget(target_);
}

double RepeatForever::step(double dtSec) {
    if (stopped_ || !inner_) return 0;
    // Never reset between rounds; the local time comes from the total minus round_ * d, so
    // rounding errors do not pile up. With d = 0.5, a first step of 1.2 s ends two rounds and
    // shows the third at 0.4.
    elapsedSec_ += dtSec;
    const double d = inner_->durationSec();
    if (d <= kTimeEpsilon) {
        // Nothing but instants: one round a frame, never a busy loop.
        inner_->update(1.0);
        if (!stopped_) inner_->startWithTarget(target_);
        return 0;
    }
    while (!stopped_) {
        const double local = elapsedSec_ - static_cast<double>(round_) * d;
        if (local >= d - kTimeEpsilon) {
            inner_->update(1.0);
            if (stopped_) return 0;
            ++round_;
            inner_->startWithTarget(target_);
            continue;
        }
        inner_->update(progressOf(local, d));
        break;
    }
    return 0;
}

void RepeatForever::onStop() {
    if (inner_) inner_->cancel();
}

// ---- EaseAction ----

EaseAction::EaseAction(Ease ease, FinitePtr inner)
    : FiniteAction(inner ? inner->durationSec() : 0), ease_(ease), inner_(std::move(inner)) {}

void EaseAction::onBegin() {
    if (inner_) inner_->startWithTarget(target_);
}

void EaseAction::update(double p) {
    // The end is passed as an exact 1.0, because a curve may miss it by a rounding error and the
    // inner action would then not finish.
    if (inner_) inner_->update(p >= 1 ? 1.0 : applyEase(ease_, p));
}

void EaseAction::onStop() {
    if (inner_) inner_->cancel();
}

}  // namespace engine
