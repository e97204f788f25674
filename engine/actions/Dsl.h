#pragma once
// Short builders so timed behaviour reads like a designer's table:
//   node->runAction(seq(wait(1.5), call([&] { girlTalk(); }), moveTo(0.3, {480, 320})));
// Bring them in with `using namespace engine::actions;`.

#include <utility>

#include "engine/actions/Actions.h"

namespace engine::actions {

// Steps one after the other.
template <class... A> FinitePtr seq(A&&... steps) { return makeRef<Sequence>(std::vector<FinitePtr>{FinitePtr(std::forward<A>(steps))...}); }
inline FinitePtr seq(std::vector<FinitePtr> steps) { return makeRef<Sequence>(std::move(steps)); }
// Actions together.
template <class... A> FinitePtr spawn(A&&... all) { return makeRef<Spawn>(std::vector<FinitePtr>{FinitePtr(std::forward<A>(all))...}); }
inline FinitePtr spawn(std::vector<FinitePtr> all) { return makeRef<Spawn>(std::move(all)); }
// Over and over until stopped.
inline RefPtr<Action> forever(FinitePtr a) { return makeRef<RepeatForever>(std::move(a)); }
// `times` rounds.
inline FinitePtr repeat(FinitePtr a, int times) { return makeRef<Repeat>(std::move(a), times); }
// The action's time reshaped by an ease.
inline FinitePtr ease(Ease e, FinitePtr a) { return makeRef<EaseAction>(e, std::move(a)); }

// Waits.
inline FinitePtr wait(double sec) { return makeRef<DelayTime>(sec); }
// Calls a function.
inline FinitePtr call(std::function<void()> fn) { return makeRef<CallFunc>(std::move(fn)); }
inline FinitePtr moveTo(double sec, Vec2 to) { return makeRef<MoveTo>(sec, to); }
inline FinitePtr moveBy(double sec, Vec2 delta) { return makeRef<MoveBy>(sec, delta); }
inline FinitePtr scaleTo(double sec, float s) { return makeRef<ScaleTo>(sec, s); }
inline FinitePtr scaleTo(double sec, float sx, float sy) { return makeRef<ScaleTo>(sec, sx, sy); }
inline FinitePtr rotateTo(double sec, float deg) { return makeRef<RotateTo>(sec, deg); }
inline FinitePtr rotateBy(double sec, float deg) { return makeRef<RotateBy>(sec, deg); }
inline FinitePtr fadeIn(double sec) { return makeRef<FadeIn>(sec); }
inline FinitePtr fadeOut(double sec) { return makeRef<FadeOut>(sec); }
inline FinitePtr fadeTo(double sec, uint8_t opacity) { return makeRef<FadeTo>(sec, opacity); }
inline FinitePtr tintTo(double sec, Color3B c) { return makeRef<TintTo>(sec, c); }
inline FinitePtr progressTo(double sec, float percentage) { return makeRef<ProgressTo>(sec, percentage); }
inline FinitePtr show() { return makeRef<Show>(); }
inline FinitePtr hide() { return makeRef<Hide>(); }
inline FinitePtr removeSelf() { return makeRef<RemoveSelf>(); }

}  // namespace engine::actions
