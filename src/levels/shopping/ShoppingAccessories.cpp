// Shoes, earrings and necklace: each held out in the shopkeeper's hand,
// taken by the player and dragged onto the table.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Shown.h"
#include "levels/shopping/GamePlaySceneShopping.h"

using namespace engine;
using namespace engine::actions;

namespace {
enum { Shoes, EarRings, NeckLace };

constexpr Vec2 kHandHeldHint{845, 438};
constexpr Vec2 kDropHint{563, 342};
constexpr Vec2 kLooseRest{803, 374};
constexpr const char* kHandBones = "centreBone/leftArmBone/leftArmBone1/leftHandBone/";
}  // namespace

void GamePlaySceneShopping::setUpAccessories() {
    const std::string hand = kHandBones;
    accessories_[Shoes] = {root_->find("shoes"), shopkeeper_->find(hand + "shoes"), &shoesArmed_, &shoesDragging_};
    accessories_[EarRings] = {root_->find("eaRings"), shopkeeper_->find(hand + "earRings"), &earRingsArmed_,
                              &earRingsDragging_};
    accessories_[NeckLace] = {root_->find("neckLace"), shopkeeper_->find(hand + "neckLace"), &neckLaceArmed_,
                              &neckLaceDragging_};
}

void GamePlaySceneShopping::showAccessoryHint() {
    // Only a drag hands the item over: the hand shows it, from his hand to the table.
    showDragHint(kHandHeldHint, kDropHint);
}

void GamePlaySceneShopping::takeAccessories(Vec2 point) {
    // On purpose the loose item is tested while hidden: the child touches the
    // copy in the shopkeeper's hand, drawn where the loose one waits, and the
    // loose one shows once taken.
    for (Accessory& item : accessories_) {
        if (!*item.armed || !touchHitsShownOrNot(item.loose, point)) continue;
        music_.playEffect("sounds/selection.mp3");
        item.loose->setVisible(true);
        showHint(kDropHint);
        *item.dragging = true;
        // It has left the shopkeeper's hand.
        item.handHeld->setVisible(false);
    }
}

void GamePlaySceneShopping::dragAccessories(Vec2 point) {
    for (int i = Shoes; i <= NeckLace; ++i) {
        Accessory& item = accessories_[i];
        if (!*item.armed || !*item.dragging) continue;
        item.loose->setPosition(point);
        frame_.trail()->stop();
        if (!item.loose->boundingBox().intersectsRect(dummyTable_->boundingBox())) continue;
        hideHint();
        *item.armed = false;
        *item.dragging = false;
        runAction(dropSequence(i));
    }
}

void GamePlaySceneShopping::releaseAccessories() {
    for (Accessory& item : accessories_) {
        if (!*item.dragging) continue;
        *item.dragging = false;
        music_.disableSceneTouch();
        music_.stopAllEffect();
        workSoundOn_ = false;
        hideHint();
        Accessory* back = &item;
        sendBack(item.loose, kLooseRest, [this, back] {
            showAccessoryHint();
            music_.enableSceneTouch();
            back->loose->setVisible(false);
            back->handHeld->setVisible(true);
        });
    }
}

FinitePtr GamePlaySceneShopping::dropSequence(int item) {
    static constexpr const char* kMove[] = {"shoesMove", "eaRingsMove", "neckLaceMove"};
    std::vector<FinitePtr> steps = {
        call([this, item] { rootTimeline_->play(kMove[item], false); }),
        wait(1.0),
        call([this] {
            cheer();
            randomExpression();
        }),
        wait(0.7),
    };
    auto add = [&](std::vector<FinitePtr> more) { steps.insert(steps.end(), more.begin(), more.end()); };
    if (item == Shoes) {
        add(handOverDialogue("girlBringEarings", 870, "eaRingAni1", "eaRingAni2"));
        add({call([this] {
            showAccessoryHint();
            earRingsArmed_ = true;
        })});
    } else if (item == EarRings) {
        add(handOverDialogue("girlBringNeckLace", 1110, "neckLaceAni1", "neckLaceAni2"));
        add({call([this] {
            showAccessoryHint();
            neckLaceArmed_ = true;
        })});
    } else {
        // The last bubble, then the card machine comes in.
        add({call([this] {
                 popupIn(3);
                 music_.playEffect("sounds/popUpCome.mp3");
             }),
             wait(1.0), call([this] {
                 music_.playEffect("sounds/popUp/3.mp3");
                 girlTalk();
             }),
             wait(3.333), call([this] { popupOut(); }),  //
             wait(1.0), call([this] { girlIdle(); }),    //
             wait(1.0), call([this] { rootTimeline_->play("atmCome", false); }),
             wait(1.0), call([this] {
                 rootTimeline_->play("cardAni", true);
                 cardArmed_ = true;
             })});
    }
    return seq(std::move(steps));
}
