/*
 * Carries one picked picture from the picker to its place, with carrying_ as the state that links
 * the steps. touch starts a carry when the picker reports a pick, carryTo follows the finger until
 * the picture meets the place, and release ends a carry that never landed. setUp must come first,
 * as the three pointers are used unchecked.
 */
#include "frame/PickCarrier.h"

#include <string>

#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "frame/ItemPicker.h"
#include "frame/WorldHits.h"

using namespace engine;
using namespace engine::actions;

void PickCarrier::setUp(ItemPicker* picker, Sprite* picture, Timeline* hand) {
    picker_ = picker;
    picture_ = picture;
    hand_ = hand;
}

bool PickCarrier::touch(Vec2 worldPoint, const std::function<void()>& clickSound) {
    Pick pick;
    switch (picker_->handleTouch(worldPoint, pick, clickSound)) {
        // The picker used up this touch, so the level should not test it further; None returns
        // true to let the level go on.
        case ItemPicker::Touch::Opened:
        case ItemPicker::Touch::Paged:
            return false;
        case ItemPicker::Touch::Picked:
            number_ = pick.number;
            picture_->setTexture(picker_->fullPicture(pick.category, pick.number));
            picture_->setPosition(inParent(picture_, worldPoint));
            picture_->setVisible(true);
            carrying_ = true;
            hand_->play("HandAni" + std::to_string(pick.category), true);
            return true;
        case ItemPicker::Touch::None:
            return true;
    }
    return true;
}

bool PickCarrier::carryTo(Vec2 worldPoint, Node* place) {
    if (!carrying_) return false;
    picture_->setPosition(inParent(picture_, worldPoint));
    if (!meet(picture_, place)) return false;
    hand_->play("HandEmpty" + std::to_string(picker_->currentCategory), false);
    // Ending the carry here keeps later finger moves from pulling at the settling picture, and
    // makes a following release() leave it visible.
    carrying_ = false;
    // The target is in the coordinates of the place's parent, so the picture's parent must share
    // that space.
    picture_->runAction(ease(Ease::BackOut, moveTo(kSettleSec, place->position())));
    return true;
}

void PickCarrier::release() {
    if (!carrying_) return;
    carrying_ = false;
    picture_->setVisible(false);
    hand_->play("HandEmpty" + std::to_string(picker_->currentCategory), false);
}
