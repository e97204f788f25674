/*
 * Carries a picked picture from the picker to its category's place. Set-up builds a drag task
 * whose drop and return callbacks drive the picture and the hint hand; a pick then gives that task
 * its target and marks it held. The task is never armed here, so hold() is what starts a drag.
 */
#include "levels/kit/PickCarrier.h"

#include <string>

#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "frame/ItemPicker.h"
#include "frame/WorldHits.h"

using namespace engine;
using namespace engine::actions;

void PickCarrier::setUp(ItemPicker* picker, Sprite* picture, Timeline* hand, std::function<Node*(int)> place) {
    picker_ = picker;
    picture_ = picture;
    hand_ = hand;
    place_ = std::move(place);
    // The category is read from the picker when the hand plays, not at set-up. Both callbacks keep
    // a copy of this lambda, and with it `this`.
    auto handEmpty = [this] { hand_->play("HandEmpty" + std::to_string(picker_->currentCategory), false); };
    task_ = DragTask({.node = picture,
                      .points = DragTaskConfig::Points::World,
                      .home = {},  // none: a let-go picture vanishes where it is
                      .dropped =
                          [this, picture, handEmpty] {
                              handEmpty();
                              // The target is asked for at the drop because each pick sets a new
                              // one. Its position is used unconverted, as a point in the picture's
                              // parent.
                              picture->runAction(ease(Ease::BackOut, moveTo(kSettleSec, task_.target()->position())));
                          },
                      .sentBack =
                          [picture, handEmpty] {
                              picture->setVisible(false);
                              handEmpty();
                          }});
}

bool PickCarrier::touch(Vec2 worldPoint, const std::function<void()>& clickSound) {
    Pick pick;
    switch (picker_->handleTouch(worldPoint, pick, clickSound)) {
        case ItemPicker::Touch::Opened:
        case ItemPicker::Touch::Paged:
            return false;
        case ItemPicker::Touch::Picked: {
            number_ = pick.number;
            picture_->setTexture(picker_->fullPicture(pick.category, pick.number));
            picture_->setPosition(inParent(picture_, worldPoint));
            picture_->setVisible(true);
            task_.setTarget(place_(pick.category));
            task_.hold();
            hand_->play("HandAni" + std::to_string(pick.category), true);
            return true;
        }
        case ItemPicker::Touch::None:
            // Nothing of the picker was hit: the touch stays alive, so the caller can offer it to
            // other things.
            return true;
    }
    return true;
}
