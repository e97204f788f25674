#pragma once
// The number task behind the grown-ups' button: three numbers shown in a row,
// to be touched in that order on a keypad of 1 to 9. No reading is needed,
// and a child touching at random passes one time in 729 (9 x 9 x 9): a wrong
// key, a touch beside the card, the cross or 20 s without a touch closes it,
// and the button must be held again. While it shows, every touch is its own.

#include <array>
#include <functional>

#include "common/Music.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class Touch;
class TouchListener;
}  // namespace engine

class GateKeypad : public engine::Node {
public:
    // Asks three different numbers drawn from the game's random generator;
    // `passed` runs once they are touched in order, `closed` when it closes unpassed.
    static engine::RefPtr<GateKeypad> create(std::function<void()> passed, std::function<void()> closed);

    const std::array<int, 3>& asked() const { return asked_; }
    // The key of a number (1..9), for tests and scripts ("gateKey4").
    engine::Node* key(int number) const { return keys_[number - 1]; }

    void onExit() override;

private:
    bool initWith(std::function<void()> passed, std::function<void()> closed);
    bool onTouchBegan(const engine::Touch& touch);
    void press(int number);
    void close();
    void restartIdleTimer();

    std::array<int, 3> asked_{};
    std::size_t done_ = 0;
    bool closing_ = false;
    engine::Node* card_ = nullptr;
    engine::Node* cross_ = nullptr;
    std::array<engine::Sprite*, 3> slots_{};
    std::array<engine::Node*, 9> keys_{};
    engine::RefPtr<engine::TouchListener> listener_;
    std::function<void()> passed_, closed_;
    Music music_{this};
};
