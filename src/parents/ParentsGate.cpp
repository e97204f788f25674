/*
 * Times a hold on the button with two actions on the ring, one filling it and one opening the
 * keypad after the same kHoldSec, so stopping the ring's actions cancels both. holding_ is -1 when
 * no touch holds the button, and a set keypad_ means the number task is up; either one being in
 * use refuses a new hold. Passing the task leads to openCorner(), while closing it clears keypad_
 * so that the button can be held again.
 */
#include "parents/ParentsGate.h"

#include "common/FilesComing.h"
#include "common/Music.h"
#include "engine/actions/Dsl.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Sprite.h"
#include "parents/GateKeypad.h"
#include "parents/ParentsCorner.h"

using namespace engine;
using namespace engine::actions;

RefPtr<ParentsGate> ParentsGate::create() { return createNode<ParentsGate>(); }

bool ParentsGate::init() {
    if (!Node::init()) return false;
    setName("parentsGate");
    auto button = Sprite::create("parents/gate.png");
    button->setName("parentsButton");
    button->setPosition(kPlace);
    button_ = button.get();
    addChild(button);

    auto ring = ProgressBar::create("parents/gateRing.png");
    ring->setType(ProgressBar::Type::Radial);
    ring->setMidpoint({0.5f, 0.5f});
    ring->setAnchorPoint({0.5f, 0.5f});
    ring->setPosition(kPlace);
    ring->setVisible(false);
    ring_ = ring.get();
    addChild(ring);

    // Not swallowing: the menu under the button hears the touch as it always did.
    auto listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](const Touch& t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](const Touch& t) {
        // Another finger lifting elsewhere must not end the hold, so the id is compared.
        if (t.id() == holding_) letGo();
    };
    listener->onTouchCancelled = listener->onTouchEnded;
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, button_);
    return true;
}

bool ParentsGate::onTouchBegan(const Touch& touch) {
    if (keypad_ || holding_ >= 0) return false;
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!touchHits(button_, point)) return false;
    holding_ = touch.id();
    // Kept as touch.location(), the same coordinates onTouchMoved() compares with, and not as the
    // node-space point used for the hit test.
    heldAt_ = touch.location();
    ring_->setPercentage(0);
    ring_->setVisible(true);
    ring_->runAction(progressTo(kHoldSec, 100));
    ring_->runAction(seq(wait(kHoldSec), call([this] { openKeypad(); })));
    return true;
}

void ParentsGate::onTouchMoved(const Touch& touch) {
    // Measures the distance from the start, not the path travelled: 20 out and 20 back counts as
    // 0, exactly 30 still holds, and 31 ends it.
    if (touch.id() == holding_ && touch.location().distance(heldAt_) > kSlack) letGo();
}

void ParentsGate::letGo() {
    // Once this is cleared, later moves or the lifting of the same finger match no hold, so the
    // finger still down when the keypad opens has no effect on it.
    holding_ = -1;
    ring_->stopAllActions();
    ring_->setVisible(false);
}

void ParentsGate::openKeypad() {
    letGo();
    // The second callback clears the bare pointer when the keypad closes. If none could be made,
    // keypad_ stays null and another hold may try again.
    auto keypad = GateKeypad::create([this] { openCorner(); }, [this] { keypad_ = nullptr; });
    if (!keypad) return;
    keypad_ = keypad.get();
    addChild(keypad, 1);
}

void ParentsGate::openCorner() {
    Music music(this);
    music.stopAllEffect();
    // Must come before the next scene is made in the call below, or it would also remove the
    // listeners that scene registers.
    Director::instance().eventDispatcher().removeAllEventListeners();
    // Its pictures may still be coming (the browser's packages): the corner waits for them.
    music.runScene(screens::whenFilesHere(ParentsCorner::kPackage, &ParentsCorner::createScene));
}
