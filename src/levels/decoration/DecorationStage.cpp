// Steps 3 and 4: two music stands are dragged onto the stage, then the plate
// onto the table and eight petals tapped onto it. The stands and the plate
// follow one pattern (pick, drag, drop or come back), described as data.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "levels/decoration/DecorationTimings.h"
#include "levels/decoration/GamePlaySceneDecoration.h"
#include "levels/kit/Anim.h"

using namespace engine;
using namespace engine::actions;

// Fills things_ in playing order: 0 and 1 are the stands, 2 is the plate. What differs between
// them is data, including the closing step that hands play on to the next task.
void GamePlaySceneDecoration::setUpDragThings() {
    struct Row {
        Node* node;
        Node* target;
        double pickFrame;
        Vec2 hintPoint, returnPoint;
        const char* hintAnimation;
        const char* moveAnimation;
        bool isPlate;
        std::function<void()> closingStep;
    };
    // The values are matched to Row by position, so a new field has to be added at the same place
    // in all three rows.
    Row rows[3] = {
        {music1_, mdummy_, 680, {490, 380}, {532, 143}, "music1", "musicMove1", false,
         [this] {
             venueTimeline_->play("music2", true);
             things_[1].task.arm();
         }},
        {music2_, mdummy_, 815, {400, 380}, {416, 99}, "music2", "musicMove2", false,
         [this] {
             pulse(gridBtn_[3]);
             stepTaps_[3].arm();
         }},
        {plateBtn_, plate_, 935, {565, 300}, {382, 363}, "plateBlink", "plateMove", true,
         [this] {
             table_->setVisible(true);
             pulse(petalsBtn_);
             petalTaps_[0].arm();
         }},
    };
    for (int t = 0; t < 3; ++t) {
        Row& row = rows[t];
        // The handlers capture the index t and look up things_ when they are called. They must not
        // capture row, which refers to a local array that is gone once this method returns.
        DragTask task({.node = row.node,
                       .target = row.target,
                       .home = row.returnPoint,
                       .picked = [this, t] { pickThing(things_[t]); },
                       .dropped = [this, t] { placeThing(t); },
                       .sentBack = [this, t] {
                           DragThing& thing = things_[t];
                           hideHint();
                           music_.stopAllEffect();
                           sendBack(thing.task.node(), thing.task.home(), 0.4, 0.2,
                                    anim(venueTimeline_, thing.hintAnimation, true));
                       }});
        // Also filled by position. The closing step is moved out of the local row, so things_ owns
        // it from here on.
        things_[t] = {std::move(task),     row.pickFrame,     row.hintPoint, row.hintAnimation,
                      row.moveAnimation, row.isPlate, std::move(row.closingStep)};
    }
}

// The petal taps all share one button, so what tells them apart is which of them is armed;
// layPetal moves that on by one each time.
void GamePlaySceneDecoration::setUpStage() {
    stepTaps_[2] = TapTask({.node = gridBtn_[2], .tapped = [this] { bringStands(); }});
    stepTaps_[3] = TapTask({.node = gridBtn_[3], .tapped = [this] { bringPlate(); }});
    // One button, tapped eight times: each tap lays the next petal.
    for (int k = 0; k < kPetals; ++k)
        petalTaps_[k] = TapTask({.node = petalsBtn_, .tapped = [this, k] { layPetal(k); }});
}

// The first stand can be picked 0.5 + 1.5 = 2.0 seconds after the button. The second is armed by
// the closing step of the first.
void GamePlaySceneDecoration::bringStands() {
    tapStepButton(2);
    runAction(seq(wait(decoration::timing::kStandsComeSec), anim(venueTimeline_, "musicIn"),  //
                  wait(decoration::timing::kStandOfferedSec), anim(venueTimeline_, "music1", true),
                  call([this] { things_[0].task.arm(); })));
}

// Pauses the timeline on the plate's frame at once, then loops the plate's offer a second later
// and arms its drag in the same chain.
void GamePlaySceneDecoration::bringPlate() {
    tapStepButton(3);
    plateSplash_->setVisible(true);
    venueTimeline_->gotoFrameAndPause(900);
    runAction(seq(wait(decoration::timing::kPlateOfferedSec), anim(venueTimeline_, "plateBlink", true),
                  call([this] { things_[2].task.arm(); })));
}

void GamePlaySceneDecoration::pickThing(const DragThing& thing) {
    music_.stopAllEffect();
    music_.playEffect("sounds/selection.mp3");
    // Replaces the looping offer animation with a still frame for the length of the drag; sentBack
    // loops it again after a miss.
    venueTimeline_->gotoFrameAndPause(thing.pickFrame);
    pointAt(thing.hintPoint);
}

void GamePlaySceneDecoration::placeThing(int t) {
    hideHint();
    // Points into the member array and not at a local, because the calls in the chain below read
    // it after this method has returned.
    DragThing* placed = &things_[t];
    using namespace decoration::timing;
    // The closing step comes 0.4 + 1.0 + 1.0 = 2.4 seconds after the drop. The next task is armed
    // only then, so the cheer is not cut into by a new pick.
    runAction(seq(wait(kPlaceMoveSec), anim(venueTimeline_, placed->moveAnimation),
                  sound("sounds/tool/popUp/scissor.mp3", true),  //
                  wait(kPlacedCheerSec), hush(), burst(), voice(), call([this, placed] {
                      // The petals are children of the plate. They are hidden a second before the
                      // first petal tap is armed, so that the taps can show them one by one.
                      if (placed->isPlate)
                          for (Node* petal : petals_) petal->setVisible(false);
                  }),
                  wait(kPlacedNextSec), call([placed] { placed->closingStep(); })));
}

void GamePlaySceneDecoration::layPetal(int k) {
    music_.playEffect("sounds/selection.mp3");
    petals_[k]->setVisible(true);
    playBurst();
    // With eight petals, taps 0 to 6 arm the following one and return. Tap 7 has no successor and
    // goes on to clear the plate away.
    if (k < kPetals - 1) {
        petalTaps_[k + 1].arm();
        return;
    }
    petalsBtn_->stopAllActions();
    // The splash hides itself midway and still carries the rest of the chain, so it has to stay in
    // the scene until the last step button is offered, 0.5 + 0.3 + 1.5 = 2.3 seconds after the
    // last petal.
    plateSplash_->runAction(seq(wait(decoration::timing::kSplashGoesSec), call([this] {
                                    plateSplash_->setVisible(false);
                                    venueTimeline_->gotoFrameAndPause(1025);
                                }),
                                wait(decoration::timing::kTableComesSec), anim(venueTimeline_, "table"),  //
                                wait(decoration::timing::kStepAfterTableSec), offerStep(4)));
}
