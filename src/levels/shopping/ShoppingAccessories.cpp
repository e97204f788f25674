// Shoes, earrings and necklace: each held out in the shopkeeper's hand,
// taken by the player and dragged onto the table.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "levels/kit/Anim.h"
#include "levels/shopping/GamePlaySceneShopping.h"

using namespace engine;
using namespace engine::actions;
using namespace shopping;

namespace {
constexpr Vec2 kHandHeldHint{845, 438};
constexpr Vec2 kDropHint{563, 342};
constexpr Vec2 kLooseRest{803, 374};
constexpr const char* kHandBones = "centreBone/leftArmBone/leftArmBone1/leftHandBone/";
}  // namespace

void GamePlaySceneShopping::setUpAccessories() {
    const std::string hand = kHandBones;
    const std::pair<const char*, const char*> names[3] = {
        {"shoes", "shoes"}, {"eaRings", "earRings"}, {"neckLace", "neckLace"}};
    for (int i = Shoes; i <= NeckLace; ++i) {
        // On purpose the loose item is tested while hidden: the child touches
        // the copy in the shopkeeper's hand, drawn where the loose one waits,
        // and the loose one shows once taken.
        DragTask task({.node = root_->find(names[i].first),
                       .target = dummyTable_,
                       .hitShownOrNot = true,
                       .stopsTrail = true,
                       .home = kLooseRest,
                       .picked =
                           [this, i] {
                               Accessory& item = accessories_[i];
                               music_.playEffect("sounds/selection.mp3");
                               item.task.node()->setVisible(true);
                               showHint(kDropHint);
                               // It has left the shopkeeper's hand.
                               item.handHeld->setVisible(false);
                           },
                       .dropped =
                           [this, i] {
                               hideHint();
                               runAction(dropSequence(i));
                           },
                       .sentBack = [this, i] {
                           music_.disableSceneTouch();
                           music_.stopAllEffect();
                           workSoundOn_ = false;
                           hideHint();
                           Accessory* back = &accessories_[i];
                           sendBack(back->task.node(), back->task.home(), [this, back] {
                               showAccessoryHint();
                               music_.enableSceneTouch();
                               back->task.node()->setVisible(false);
                               back->handHeld->setVisible(true);
                           });
                       }});
        accessories_[i] = {std::move(task), shopkeeper_->find(hand + names[i].second)};
    }
}

void GamePlaySceneShopping::showAccessoryHint() {
    // Only a drag hands the item over: the hand shows it, from his hand to the table.
    showDragHint(kHandHeldHint, kDropHint);
}

FinitePtr GamePlaySceneShopping::dropSequence(int item) {
    static constexpr const char* kMove[] = {"shoesMove", "eaRingsMove", "neckLaceMove"};
    std::vector<FinitePtr> steps = {
        anim(rootTimeline_, kMove[item]),              //
        wait(timing::kOnTableSec), reward(), voice(),  //
        wait(timing::kAfterTableSec),
    };
    auto add = [&](std::vector<FinitePtr> more) { steps.insert(steps.end(), more.begin(), more.end()); };
    if (item == Shoes) {
        add(handOverDialogue("girlBringEarings", 870, "eaRingAni1", "eaRingAni2"));
        add({call([this] {
            showAccessoryHint();
            accessories_[EarRings].task.arm();
        })});
    } else if (item == EarRings) {
        add(handOverDialogue("girlBringNeckLace", 1110, "neckLaceAni1", "neckLaceAni2"));
        add({call([this] {
            showAccessoryHint();
            accessories_[NeckLace].task.arm();
        })});
    } else {
        // The last bubble, then the card machine comes in.
        add({call([this] { popupIn(3); }), sound("sounds/popUpCome.mp3"),           //
             wait(timing::kBubbleSec), sound("sounds/popUp/3.mp3"), call([this] { girlTalk(); }),  //
             wait(timing::kTalkSec), call([this] { popupOut(); }),                                //
             wait(timing::kBubbleSec), idle(),                                                    //
             wait(timing::kAtmComesSec), anim(rootTimeline_, "atmCome"),                          //
             wait(timing::kCardComesSec), anim(rootTimeline_, "cardAni", true), call([this] { card_.arm(); })});
    }
    return seq(std::move(steps));
}
