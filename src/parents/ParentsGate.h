#pragma once
// The grown-ups' button on the main menu, where none of the menu's own nodes
// is: a small pale padlock. Held still for three seconds (a ring fills round
// it), it shows the number task (GateKeypad); passed, the parents' corner
// opens. Nothing else leads there. Its touches also reach the menu, so the
// menu plays exactly as without it.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class ProgressBar;
class Sprite;
class Touch;
}  // namespace engine

class GateKeypad;

class ParentsGate : public engine::Node {
public:
    static engine::RefPtr<ParentsGate> create();

    // Left of the title, below the hidden rate button's place, above the bride.
    static constexpr engine::Vec2 kPlace{36, 484};
    static constexpr double kHoldSec = 3.0;
    // How far a held finger may wander (design units).
    static constexpr float kSlack = 30;

    engine::Sprite* button() const { return button_; }
    // The number task while it shows, else null.
    GateKeypad* keypad() const { return keypad_; }

    bool init() override;

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void letGo();
    void openKeypad();
    void openCorner();

    engine::Sprite* button_ = nullptr;
    engine::ProgressBar* ring_ = nullptr;
    GateKeypad* keypad_ = nullptr;
    int holding_ = -1;  // the id of the touch holding the button
    engine::Vec2 heldAt_;
};
