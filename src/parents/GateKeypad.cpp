/*
 * Draws the numbers to ask, builds the card and keys, and moves done_ along asked_ as the right
 * keys are touched. It ends in one of two ways: the last right key runs passed_, or close()
 * removes the node and runs closed_. closing_ is set on both ways, and from then on touches are
 * taken but do nothing. The node's own action is either the idle wait or the short delay after a
 * wrong key, so stopping its actions cancels whichever is pending.
 */
#include "parents/GateKeypad.h"

#include "engine/actions/Dsl.h"
#include "engine/base/Random.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr Vec2 kCardCentre(480, 320);
constexpr float kSlotY = 477, kSlotStep = 136;
constexpr float kKeyStep = 104, kTopKeyY = 350;
constexpr double kIdleSec = 20;

RefPtr<Sprite> sprite(const char* file, Vec2 at) {
    auto s = Sprite::create(file);
    s->setPosition(at);
    return s;
}
}  // namespace

RefPtr<GateKeypad> GateKeypad::create(std::function<void()> passed, std::function<void()> closed) {
    auto keypad = makeRef<GateKeypad>();
    return keypad->initWith(std::move(passed), std::move(closed)) ? keypad : RefPtr<GateKeypad>();
}

bool GateKeypad::initWith(std::function<void()> passed, std::function<void()> closed) {
    if (!Node::init()) return false;
    setName("gateKeypad");
    passed_ = std::move(passed);
    closed_ = std::move(closed);

    // Three different numbers: "4 4 4" would read as one.
    std::array<int, 9> pool{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Each step swaps a number from the part not yet drawn into place i, so none can come twice.
    // If the first draw picks offset 4, the 5 moves to the front and the 1 takes its place, still
    // open to later draws.
    for (std::size_t i = 0; i < asked_.size(); ++i) {
        std::swap(pool[i], pool[i + static_cast<std::size_t>(random::below(static_cast<int>(pool.size() - i)))]);
        asked_[i] = pool[i];
    }

    auto dim = sprite("black.png", {480, 320});
    dim->setOpacity(150);
    addChild(dim);
    auto card = sprite("parents/keypad.png", kCardCentre);
    card_ = card.get();
    addChild(card);
    for (std::size_t i = 0; i < asked_.size(); ++i) {
        // The three slots are centred on the card, at x 344, 480 and 616.
        Vec2 at(kCardCentre.x + kSlotStep * (static_cast<float>(i) - 1), kSlotY);
        auto slot = sprite("parents/slot.png", at);
        slots_[i] = slot.get();
        addChild(slot);
        auto number = sprite(("parents/digit" + std::to_string(asked_[i]) + ".png").c_str(), at);
        // Named after its number, for scripts and tests (their order is their place, left to right).
        number->setName("gateAsked" + std::to_string(asked_[i]));
        addChild(number);
    }
    for (int n = 1; n <= 9; ++n) {
        // Key 6 has row 5 / 3 = 1 and column 5 % 3 = 2, which puts it at (584, 246); rows run
        // downwards from kTopKeyY.
        const int row = (n - 1) / 3, column = (n - 1) % 3;
        Vec2 at(kCardCentre.x + kKeyStep * static_cast<float>(column - 1), kTopKeyY - kKeyStep * static_cast<float>(row));
        auto key = sprite("parents/key.png", at);
        key->setName("gateKey" + std::to_string(n));
        // The digit is the key's child, placed in the key's coordinates, so it shrinks with the
        // key when pressed.
        key->addChild(sprite(("parents/digit" + std::to_string(n) + ".png").c_str(), {48, 45}));
        keys_[static_cast<std::size_t>(n - 1)] = key.get();
        addChild(key);
    }
    auto cross = sprite("parents/close.png", {698, 542});
    cross->setName("gateClose");
    cross_ = cross.get();
    addChild(cross);

    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
    restartIdleTimer();
    return true;
}

// The listener's callback holds a bare pointer to this node, so it must not stay registered once
// the node leaves the scene.
void GateKeypad::onExit() {
    Director::instance().eventDispatcher().removeEventListener(listener_.get());
    Node::onExit();
}

// The keypad's own actions are only this timer (the keys and the card run theirs).
void GateKeypad::restartIdleTimer() {
    // Without this the earlier waits would go on running, and the first of them would close the
    // keypad in spite of later touches.
    stopAllActions();
    runAction(seq(wait(kIdleSec), call([this] { close(); })));
}

bool GateKeypad::onTouchBegan(const Touch& touch) {
    // Every touch is the keypad's while it shows: the menu below gets none.
    if (closing_) return true;
    // A press or close() can take this node out of its parent, which may hold the last reference;
    // this one keeps it alive until the handler returns.
    RefPtr<GateKeypad> keep(this);
    const Vec2 point = convertTouchToNodeSpace(touch);
    for (int n = 1; n <= 9; ++n)
        if (touchHits(keys_[static_cast<std::size_t>(n - 1)], point)) {
            press(n);
            return true;
        }
    // The cross closes even where it lies over the card. A touch on the card between the keys only
    // starts the idle wait anew.
    if (touchHits(cross_, point) || !touchHits(card_, point)) close();
    else restartIdleTimer();
    return true;
}

void GateKeypad::press(int number) {
    music_.playEffect("sounds/selection.mp3");
    Node* key = keys_[static_cast<std::size_t>(number - 1)];
    key->runAction(seq(scaleTo(0.08, 0.9f), scaleTo(0.08, 1.0f)));
    // Only the next number in order counts: with 7, 2, 5 asked and 7 done, touching 5 ends the
    // try. closing_ is set at once so that no key works during the 0.35 s delay, which leaves time
    // for the 0.2 s shake; its moves of -12, 24 and -12 bring the card back to its place.
    if (number != asked_[done_]) {
        closing_ = true;
        card_->runAction(seq(moveBy(0.05, {-12, 0}), moveBy(0.1, {24, 0}), moveBy(0.05, {-12, 0})));
        stopAllActions();
        runAction(seq(wait(0.35), call([this] { close(); })));
        return;
    }
    slots_[done_]->setTexture("parents/slotDone.png");
    if (++done_ < asked_.size()) {
        restartIdleTimer();
        return;
    }
    closing_ = true;
    // The idle wait is stopped before passed_ runs, so a passed keypad cannot time out and run
    // closed_ as well.
    stopAllActions();
    if (passed_) passed_();
}

void GateKeypad::close() {
    RefPtr<GateKeypad> keep(this);
    closing_ = true;
    stopAllActions();
    // The callback is taken out first and run last, when the keypad has already left its parent,
    // so its owner can forget it and open another.
    auto closed = std::move(closed_);
    removeFromParent();
    if (closed) closed();
}
