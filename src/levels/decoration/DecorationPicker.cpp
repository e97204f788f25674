// The last step: four kinds of decoration (vases, side flowers, carpet,
// curtains) are chosen from the picker and dragged onto their places; each
// choice is shown in the venue and kept for the wedding. Once every kind is
// in, the done button ends the level.
#include "common/SettingsKeys.h"
#include "engine/actions/Dsl.h"
#include "engine/base/Random.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "levels/decoration/DecorationLevel.h"
#include "levels/decoration/GamePlaySceneDecoration.h"
#include "levels/kit/Anim.h"

using namespace engine;
using namespace engine::actions;

namespace {
// Where the picked decoration waits, hidden, and where a released one flies off to.
constexpr Vec2 kItemRest{800, 300};
constexpr Vec2 kItemAway{900, 300};

// Stores the zero-based item under its category's key. build() resets all four keys to 0, which is
// also the first item's number, so a stored 0 alone does not prove that a choice was made.
void writeChoice(int category, int item) { SettingsStore::instance().setInt(keys::makeUpThing(category), item); }
}  // namespace

// The fifth step button is offered after the last petal, and the done button is armed by
// placeDecoration once no category is pending.
void GamePlaySceneDecoration::setUpPickerTasks() {
    stepTaps_[4] = TapTask({.node = gridBtn_[4], .tapped = [this] { openPicker(); }});
    doneTap_ = TapTask({.node = doneBtn_, .tapped = [this] { pressDone(); }});
}

void GamePlaySceneDecoration::openPicker() {
    tapStepButton(4);
    runAction(seq(wait(0.5), anim(venueTimeline_, "gridOut"),  //
                  wait(3.0), anim(venueTimeline_, "gridBlink", true)));
}

// Returns true only when a category button was hit. The touch list then ends its pass, so the same
// touch neither turns a page nor picks an item.
bool GamePlaySceneDecoration::openCategory(Vec2 worldPoint) {
    if (levelDone_) return false;
    const int c = picker_.categoryAt(worldPoint);
    if (c < 0) return false;
    music_.playEffect("sounds/selection.mp3");
    // The girl steps aside from the side flowers' corner.
    if (c == 1)
        moveGirl(0.22f, 0.22, {450, 250});
    else
        moveGirl(0.3f, 0.3, {145, 120});
    picker_.openCategory(c);
    return true;
}

// Tried only after openCategory has declined the touch. A true result ends the pass here too.
bool GamePlaySceneDecoration::turnPage(Vec2 worldPoint) {
    if (levelDone_) return false;
    if (picker_.forwardHit(worldPoint)) {
        picker_.pageForward();
        return true;
    }
    if (picker_.backHit(worldPoint)) {
        picker_.pageBack();
        return true;
    }
    return false;
}

// Takes the touch in two spaces: the world point finds the picker item, the layer point places the
// dragged sprite under the finger.
void GamePlaySceneDecoration::pickDecoration(Vec2 point, Vec2 worldPoint) {
    if (levelDone_ || !grid_->isVisible()) return;
    const int i = picker_.itemAt(worldPoint);
    if (i < 0) return;
    if (flight_.pending) {
        // Picked again before the last drop landed: that one lands at once, as dropped, and is cheered as usual.
        selecItem_->stopAllActions();
        // Must run before the sprite gets its new picture and place, because landing hides it and
        // moves it to its rest point. Stopping the actions also cancelled the old cheer, so it is
        // run again on the scene.
        landDecoration();
        runAction(seq(wait(0.5), reward(), voice()));
    }
    const int c = picker_.currentCategory;
    item_.arm();
    // One task serves all four kinds, so its target is changed to the current category's place at
    // each pick.
    item_.setTarget(rubDum_[c]);
    selecItem_->setTexture(picker_.smallPicture(c, i));
    pickedItem_ = i;
    selecItem_->setPosition(point);
    selecItem_->setVisible(true);
    selecItem_->setLocalZOrder(2);
    pickedCategory_ = c;
    handP_[c]->setVisible(true);
    rubDum_[c]->setVisible(true);
    // The sprite was put at this same point above, so the drag begins with the touch that chose
    // the item and needs no second one.
    if (item_.pickUp(point)) music_.playEffect("sounds/selection.mp3");
    const std::string voice = "sounds/DressUp/speaking/" + std::to_string(engine::random::below(5) + 1) + ".mp3";
    music_.playEffect(voice.c_str());
    picker_.gridFunOut();
}

// Works from the category noted at the pick, not the one now open in the picker. Replacing a kind
// already in place leaves its flag cleared, so the done button stays on offer.
void GamePlaySceneDecoration::placeDecoration() {
    const int c = pickedCategory_;
    categoryPending_[c] = false;
    bool anyPending = false;
    for (bool pending : categoryPending_) anyPending = anyPending || pending;
    if (!anyPending) {
        doneTap_.arm();
        doneBtn_->setVisible(true);
        doneBtn_->setScale(1);
    }
    rubDum_[c]->setVisible(false);
    handP_[c]->setVisible(false);
    // Keeps its own copy of category and item, since a new pick overwrites pickedItem_ and
    // pickedCategory_ while this one may still be flying.
    flight_ = {true, c, pickedItem_};
    // Runs on the sprite so that pickDecoration can cancel flight and cheer together with one
    // stopAllActions.
    selecItem_->runAction(seq(moveTo(0.4, dropPoints_[c]), call([this] { landDecoration(); }),  //
                              wait(0.5), reward(), voice()));
}

void GamePlaySceneDecoration::landDecoration() {
    // Landing can be asked for by the end of the flight or by an early new pick; the flag makes
    // sure that each drop is applied once.
    if (!flight_.pending) return;
    flight_.pending = false;
    applyDecoration(flight_.category, flight_.item);
    selecItem_->setVisible(false);
    selecItem_->setPosition(kItemRest);
}

// Category 0 is the vases, 1 the side flowers, 2 the carpet and 3 the curtains. The second curtain
// has its own folder numbered from 1, so item 2 uses "Decoration/curtain2/3.png". An unknown
// category returns before anything is stored.
void GamePlaySceneDecoration::applyDecoration(int c, int n) {
    const std::string picture = picker_.fullPicture(c, n);
    switch (c) {
        case 0:
            vase3_->setTexture(picture);
            vase3_->setVisible(true);
            for (Sprite* vase : vases_) vase->setTexture(picture);
            break;
        case 1:
            sideFlower_->setTexture(picture);
            sideFlower_->setVisible(true);
            sideFlower1_->setTexture(picture);
            sideFlower1_->setVisible(true);
            break;
        case 2:
            downCarpet_->setTexture(picture);
            downCarpet_->setVisible(true);
            break;
        case 3:
            curtain1_->setTexture(picture);
            curtain1_->setVisible(true);
            curtain2_->setTexture("Decoration/curtain2/" + std::to_string(n + 1) + ".png");
            curtain2_->setVisible(true);
            break;
        default: return;
    }
    writeChoice(c, n);
}

// A miss leaves the category pending, so it does not count towards the done button. Touches are
// off during the quarter-second flight and come back only at the end of the sprite's chain;
// stopping that chain early would leave them off.
void GamePlaySceneDecoration::dropDecoration() {
    music_.disableSceneTouch();
    music_.stopAllEffect();
    item_.arm(false);
    // The drop place shows only while its design is dragged, whatever the kind.
    for (Node* hand : handP_) hand->setVisible(false);
    for (Node* place : rubDum_) place->setVisible(false);
    selecItem_->runAction(seq(moveTo(0.25, kItemAway), call([this] {
                                  selecItem_->setVisible(false);
                                  music_.enableSceneTouch();
                              })));
}

void GamePlaySceneDecoration::pressDone() {
    music_.playEffect("sounds/selection.mp3");
    // Set before anything else moves: openCategory, turnPage and pickDecoration all refuse touches
    // once it is true.
    levelDone_ = true;
    picker_.gridFunOut();
    // Ends the pulse that has been running since findNodes, before the scale is set to 0; a
    // running pulse would change the scale again.
    doneBtn_->stopAllActions();
    doneBtn_->setVisible(false);
    doneBtn_->setScale(0);
    for (Node* gate : gates_) gate->setVisible(true);
    runAction(seq(anim(venueTimeline_, "gridOut1"),  //
                  wait(2.0), call([this] { frame_.openLevelComplete(decoration::level().number); })));
}
