#pragma once
// The hint hand's gestures, so a child who cannot read sees what a stage
// needs: a drag presses at the thing, carries it to its target, lets go and
// comes back; a rub carries the thing to an area and moves to and fro over it;
// a tap presses on the spot twice (the levels' own taps sway there). Each runs on the hand until the
// hand's actions are stopped. A press is a small squeeze, the way a finger
// flattens on glass; the moves are slow enough for a child to follow.

#include "engine/actions/Dsl.h"
#include "engine/scene/Node.h"

namespace hints {

inline constexpr float kPressed = 0.85f;
inline constexpr double kPressSec = 0.15;

inline void playTap(engine::Node* hand, engine::Vec2 at) {
    using namespace engine::actions;
    if (!hand) return;
    hand->stopAllActions();
    hand->setPosition(at);
    hand->setScale(1);
    auto press = seq(scaleTo(kPressSec, kPressed), scaleTo(kPressSec, 1));
    hand->runAction(forever(seq(wait(0.3), press, wait(0.2), seq(scaleTo(kPressSec, kPressed), scaleTo(kPressSec, 1)),
                                wait(0.9))));
}

inline void playDrag(engine::Node* hand, engine::Vec2 from, engine::Vec2 to) {
    using namespace engine::actions;
    if (!hand) return;
    hand->stopAllActions();
    hand->setPosition(from);
    hand->setScale(1);
    hand->runAction(forever(seq(wait(0.3), scaleTo(kPressSec, kPressed), ease(engine::Ease::SineInOut, moveTo(1.0, to)),
                                scaleTo(kPressSec, 1), wait(0.5), moveTo(0.6, from))));
}

// `reach` is half the to-and-fro; from == area rubs on the spot (the thing is
// already held there).
inline void playRub(engine::Node* hand, engine::Vec2 from, engine::Vec2 area, float reach = 36) {
    using namespace engine::actions;
    if (!hand) return;
    hand->stopAllActions();
    hand->setPosition(from);
    hand->setScale(1);
    const engine::Vec2 left{area.x - reach, area.y}, right{area.x + reach, area.y};
    auto carry = from == area ? moveTo(0.15, left) : ease(engine::Ease::SineInOut, moveTo(0.8, left));
    auto back = from == area ? wait(0) : moveTo(0.6, from);
    hand->runAction(forever(seq(wait(0.3), scaleTo(kPressSec, kPressed), carry,
                                repeat(seq(moveTo(0.25, right), moveTo(0.25, left)), 3), moveTo(0.15, area),
                                scaleTo(kPressSec, 1), wait(0.4), back)));
}

}  // namespace hints
