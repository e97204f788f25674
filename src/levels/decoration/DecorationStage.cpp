// Steps 3 and 4: two music stands are dragged onto the stage, then the plate
// onto the table and eight petals tapped onto it. The stands and the plate
// follow one pattern (pick, drag, drop or come back), described as data.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Shown.h"
#include "levels/decoration/DecorationTimings.h"
#include "levels/decoration/GamePlaySceneDecoration.h"
#include "levels/kit/Anim.h"

using namespace engine;
using namespace engine::actions;

namespace {
// Must equal the length of petals_ and petalArmed_, which layPetal indexes with it.
constexpr int kPetals = 8;
}  // namespace

// Needs findNodes to have run, because the rows copy the node pointers. The order of the rows is
// fixed too: things_[0] and things_[1] are the stands and things_[2] is the plate, and the rest of
// the code uses them by these indexes.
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
    Row rows[3] = {
        {music1_, mdummy_, 680, {490, 380}, {532, 143}, "music1", "musicMove1", false,
         [this] {
             // The second stand can be taken only now, after the first is in place; its hint
             // starts together with its arming.
             venueTimeline_->play("music2", true);
             things_[1].task.arm();
         }},
        {music2_, mdummy_, 815, {400, 380}, {416, 99}, "music2", "musicMove2", false,
         [this] {
             pulse(gridBtn_[3]);
             // Index 3 is the fourth step button, the one that brings in the plate.
             stepButtonArmed_[3] = true;
         }},
        {plateBtn_, plate_, 935, {565, 300}, {382, 363}, "plateBlink", "plateMove", true,
         [this] {
             table_->setVisible(true);
             pulse(petalsBtn_);
             // Arming the first petal is enough, since each petal laid arms the next one.
             petalArmed_[0] = true;
         }},
    };
    for (int t = 0; t < 3; ++t) {
        Row& row = rows[t];
        // The callbacks capture the index t and look the thing up in things_ when they run. A
        // reference to the row would dangle, as rows is gone once this method returns.
        DragTask task({.node = row.node,
                       .target = row.target,
                       .points = DragTaskConfig::Points::Layer,
                       .hitShownOrNot = false,
                       .home = row.returnPoint,
                       .dropped = [this, t] { placeThing(t); },
                       .sentBack = [this, t] {
                           DragThing& thing = things_[t];
                           hideHint();
                           music_.stopAllEffect();
                           sendBack(thing.task.node(), thing.task.home(), 0.4, 0.2,
                                    anim(venueTimeline_, thing.hintAnimation, true));
                       }});
        things_[t] = {std::move(task),     row.pickFrame,     row.hintPoint, row.hintAnimation,
                      row.moveAnimation, row.isPlate, std::move(row.closingStep)};
    }
}

// Each touch is offered to both step buttons and all three things. Those not armed ignore it, so
// no check of the current step is needed here.
void GamePlaySceneDecoration::touchStage(Vec2 point) {
    if (stepButtonHit(2, point)) {
        tapStepButton(2);
        // The stand is armed in the same chain that starts its hint, 0.5 + 1.5 = 2 s after the
        // tap, so it cannot be grabbed while it is still coming in.
        runAction(seq(wait(decoration::timing::kStandsComeSec), anim(venueTimeline_, "musicIn"),  //
                      wait(decoration::timing::kStandOfferedSec), anim(venueTimeline_, "music1", true),
                      call([this] { things_[0].task.arm(); })));
    }
    pickThing(things_[0], point);
    pickThing(things_[1], point);
    if (stepButtonHit(3, point)) {
        tapStepButton(3);
        plateSplash_->setVisible(true);
        venueTimeline_->gotoFrameAndPause(900);
        runAction(seq(wait(decoration::timing::kPlateOfferedSec), anim(venueTimeline_, "plateBlink", true),
                      call([this] { things_[2].task.arm(); })));
    }
    pickThing(things_[2], point);
}

void GamePlaySceneDecoration::pickThing(DragThing& thing, Vec2 point) {
    if (!thing.task.hit(point)) return;
    // Effects are stopped before the selection sound is played; the other way round the sound
    // would be cut off at once.
    music_.stopAllEffect();
    thing.task.pickUp(point);
    music_.playEffect("sounds/selection.mp3");
    // Pausing the venue's timeline ends the looping hint for as long as the thing is dragged.
    venueTimeline_->gotoFrameAndPause(thing.pickFrame);
    pointAt(thing.hintPoint);
}

void GamePlaySceneDecoration::dragThings(Vec2 point) {
    // Only a held thing moves, and one that meets its target calls placeThing from inside this
    // loop.
    for (DragThing& thing : things_) thing.task.dragTo(point);
}

void GamePlaySceneDecoration::placeThing(int t) {
    hideHint();
    // The chain below outlives this call, so it keeps a pointer into the member array, which stays
    // valid as long as the scene does.
    DragThing* placed = &things_[t];
    using namespace decoration::timing;
    // Counted from the drop, the waits put the move animation at 0.4 s, the cheer at 1.4 s and the
    // closing step at 2.4 s. The task was already disarmed before this call, so the thing cannot
    // be picked up again meanwhile.
    runAction(seq(wait(kPlaceMoveSec), anim(venueTimeline_, placed->moveAnimation),
                  sound("sounds/tool/popUp/scissor.mp3", true),  //
                  wait(kPlacedCheerSec), hush(), burst(), voice(), call([this, placed] {
                      // The petals are hidden once plateMove is under way, so the plate is empty
                      // when the closing step arms the first petal a second later.
                      if (placed->isPlate)
                          for (Node* petal : petals_) petal->setVisible(false);
                  }),
                  wait(kPlacedNextSec), call([placed] { placed->closingStep(); })));
}

// At most one petal is armed at a time, and its index tells how many are laid. The third tap finds
// k = 2, shows petals_[2] and arms petalArmed_[3].
bool GamePlaySceneDecoration::layPetal(Vec2 point) {
    if (!touchHits(petalsBtn_, point)) return false;
    int k = 0;
    while (k < kPetals && !petalArmed_[k]) ++k;
    // Before the plate is placed and after the eighth petal nothing is armed; the touch then goes
    // on to the other tasks.
    if (k == kPetals) return false;
    music_.playEffect("sounds/selection.mp3");
    petalArmed_[k] = false;
    petals_[k]->setVisible(true);
    playBurst();
    if (k < kPetals - 1) {
        petalArmed_[k + 1] = true;
        return true;
    }
    // Reached only with k = 7. No petal is armed any more, so this ending runs once: the splash
    // goes after 0.5 s, the table animation starts at 0.8 s and the last step button is offered at
    // 2.3 s.
    petalsBtn_->stopAllActions();
    plateSplash_->runAction(seq(wait(decoration::timing::kSplashGoesSec), call([this] {
                                    plateSplash_->setVisible(false);
                                    venueTimeline_->gotoFrameAndPause(1025);
                                }),
                                wait(decoration::timing::kTableComesSec), anim(venueTimeline_, "table"),  //
                                wait(decoration::timing::kStepAfterTableSec), offerStep(4)));
    return true;
}
