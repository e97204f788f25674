// Steps 3 and 4: two music stands are dragged onto the stage, then the plate
// onto the table and eight petals tapped onto it. The stands and the plate
// follow one pattern (pick, drag, drop or come back), described as data.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Shown.h"
#include "levels/decoration/GamePlaySceneDecoration.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr int kPetals = 8;
}  // namespace

void GamePlaySceneDecoration::setUpDragThings() {
    things_[0] = {music1_, mdummy_, &music1Armed_, &music1Dragging_, 680, {490, 380}, {532, 143}, "music1",
                  "musicMove1", false, [this] {
                      venueTimeline_->play("music2", true);
                      music2Armed_ = true;
                  }};
    things_[1] = {music2_, mdummy_, &music2Armed_, &music2Dragging_, 815, {400, 380}, {416, 99}, "music2",
                  "musicMove2", false, [this] {
                      pulse(gridBtn_[3]);
                      stepButtonArmed_[3] = true;
                  }};
    things_[2] = {plateBtn_, plate_, &plateArmed_, &plateDragging_, 935, {565, 300}, {382, 363}, "plateBlink",
                  "plateMove", true, [this] {
                      table_->setVisible(true);
                      pulse(petalsBtn_);
                      petalArmed_[0] = true;
                  }};
}

void GamePlaySceneDecoration::touchStage(Vec2 point) {
    if (stepButtonHit(2, point)) {
        tapStepButton(2);
        runAction(seq(wait(0.5), call([this] { venueTimeline_->play("musicIn", false); }),  //
                      wait(1.5), call([this] {
                          venueTimeline_->play("music1", true);
                          music1Armed_ = true;
                      })));
    }
    pickThing(things_[0], point);
    pickThing(things_[1], point);
    if (stepButtonHit(3, point)) {
        tapStepButton(3);
        plateSplash_->setVisible(true);
        venueTimeline_->gotoFrameAndPause(900);
        runAction(seq(wait(1.0), call([this] {
                          venueTimeline_->play("plateBlink", true);
                          plateArmed_ = true;
                      })));
    }
    pickThing(things_[2], point);
}

void GamePlaySceneDecoration::pickThing(DragThing& thing, Vec2 point) {
    if (!*thing.armed || !touchHits(thing.node, point)) return;
    hush();
    *thing.dragging = true;
    music_.playEffect("sounds/selection.mp3");
    venueTimeline_->gotoFrameAndPause(thing.pickFrame);
    pointAt(thing.hintPoint);
}

void GamePlaySceneDecoration::dragThings(Vec2 point) {
    for (DragThing& thing : things_) {
        if (!*thing.armed || !*thing.dragging) continue;
        thing.node->setPosition(point);
        if (!thing.node->boundingBox().intersectsRect(thing.target->boundingBox())) continue;
        hideHint();
        *thing.dragging = false;
        *thing.armed = false;
        DragThing* placed = &thing;
        runAction(seq(wait(0.4), call([this, placed] {
                          venueTimeline_->play(placed->moveAnimation, false);
                          music_.playEffect("sounds/tool/popUp/scissor.mp3", true);
                      }),
                      wait(1.0), call([this, placed] {
                          hush();
                          burst_->restart();
                          decoVoice();
                          if (placed->isPlate)
                              for (Node* petal : petals_) petal->setVisible(false);
                      }),
                      wait(1.0), call([placed] { placed->closingStep(); })));
    }
}

void GamePlaySceneDecoration::releaseThings() {
    for (DragThing& thing : things_) {
        if (!*thing.dragging) continue;
        hideHint();
        hush();
        *thing.dragging = false;
        thing.node->runAction(moveTo(0.4, thing.returnPoint));
        DragThing* back = &thing;
        runAction(seq(wait(0.2), call([this, back] { venueTimeline_->play(back->hintAnimation, true); })));
    }
}

bool GamePlaySceneDecoration::layPetal(Vec2 point) {
    if (!touchHits(petalsBtn_, point)) return false;
    int k = 0;
    while (k < kPetals && !petalArmed_[k]) ++k;
    if (k == kPetals) return false;
    music_.playEffect("sounds/selection.mp3");
    petalArmed_[k] = false;
    petals_[k]->setVisible(true);
    burst_->restart();
    if (k < kPetals - 1) {
        petalArmed_[k + 1] = true;
        return true;
    }
    petalsBtn_->stopAllActions();
    plateSplash_->runAction(seq(wait(0.5), call([this] {
                                    plateSplash_->setVisible(false);
                                    venueTimeline_->gotoFrameAndPause(1025);
                                }),
                                wait(0.3), call([this] { venueTimeline_->play("table", false); }),
                                wait(1.5), call([this] {
                                    pulse(gridBtn_[4]);
                                    stepButtonArmed_[4] = true;
                                })));
    return true;
}
