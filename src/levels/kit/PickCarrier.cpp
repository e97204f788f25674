/*
 * Builds an item picker and turns each pick into a drag the finger already holds. A touch goes to
 * the picker first; when it picks a picture, the one shared sprite takes that texture and jumps to
 * the finger, and the drag task gets the picked category's place and is held. When the carry ends,
 * the task's two callbacks settle or hide the sprite. setUp must run before touch or offers, since
 * both rely on config_.place being set.
 */
#include "levels/kit/PickCarrier.h"

#include <string>

#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "frame/WorldHits.h"
#include "levels/kit/PickerTasks.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr int kCategories = 3;
constexpr int kSlots = 3;
}  // namespace

void PickCarrier::setUp(Node* root, PickCarrierConfig config) {
    config_ = std::move(config);
    const std::string& background = config_.background;
    std::vector<std::string> buttons;
    for (int c = 0; c < kCategories; ++c) buttons.push_back(background + "/btn" + std::to_string(c));
    picker_.setUp(root, PickerConfig{
                            .panel = background + "/grid",
                            .forwardButton = "girdbtn1",
                            .backButton = "girdbtn2",
                            .categoryButtons = std::move(buttons),
                            .folder = [folder = config_.folder](int c) {
                                // Buttons count from 0 and folders from 1: category 2 has the
                                // button btn2 and the folder ending in "3/".
                                return folder + std::to_string(c + 1) + "/";
                            },
                            .smallFolder = "Small/",
                            .pageCount = config_.pages,
                            .slotsPerPage = kSlots,
                            .slotPositions = {{73.85f, 385.97f}, {73.85f, 254.77f}, {73.85f, 123.57f}},
                            .itemZ = 2,
                            .stopEffectsOnShow = true,
                        });

    Sprite* picture = config_.picture;
    auto handEmpty = [this] {
        config_.hand->play("HandEmpty" + std::to_string(picker_.currentCategory), false);
    };
    task_ = DragTask({.node = picture,
                      .points = TaskPoints::World,
                      .home = {},  // none: a let-go picture vanishes where it is
                      .dropped =
                          [this, picture, handEmpty] {
                              handEmpty();
                              // The place's position is used as it stands, so the place and the
                              // picture need parents that share one space.
                              picture->runAction(ease(Ease::BackOut, moveTo(kSettleSec, task_.target()->position())));
                              if (config_.landed) config_.landed();
                          },
                      .sentBack =
                          [picture, handEmpty] {
                              picture->setVisible(false);
                              handEmpty();
                          }});
}

TouchVerdict PickCarrier::touch(Vec2 worldPoint) {
    Pick pick;
    switch (picker_.handleTouch(worldPoint, pick, config_.opened)) {
        case ItemPicker::Touch::Opened:
        case ItemPicker::Touch::Paged:
            // NotClaimed ends the walk in TaskList::touchBegan, so this touch reaches no later
            // check.
            return TouchVerdict::NotClaimed;
        case ItemPicker::Touch::Picked: {
            Sprite* picture = config_.picture;
            number_ = pick.number;
            picture->setTexture(picker_.fullPicture(pick.category, pick.number));
            // A node's position counts in its parent's space, so the world point is converted
            // first.
            picture->setPosition(inParent(picture, worldPoint));
            picture->setVisible(true);
            // The target is set before the hold, so a new pick is not carried with the place of an
            // earlier category.
            task_.setTarget(config_.place(pick.category));
            task_.hold();
            config_.hand->play("HandAni" + std::to_string(pick.category), true);
            return TouchVerdict::GoOn;
        }
        case ItemPicker::Touch::None:
            return TouchVerdict::GoOn;
    }
    return TouchVerdict::GoOn;
}

void PickCarrier::offers(std::vector<ArmedTask>& armed) const {
    // The place is asked for even while the panel is closed, when addPickerTasks leaves it unused.
    addPickerTasks(picker_, Gesture::Drag, config_.place(picker_.currentCategory), picker_.gridOpen, armed);
}
