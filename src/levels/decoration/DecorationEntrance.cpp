// The venue comes in and the first step button starts to pulse; the girl
// breathes and waves for the whole visit; and the small steps every task uses.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/decoration/DecorationTimings.h"
#include "levels/decoration/GamePlaySceneDecoration.h"
#include "levels/kit/Anim.h"

using namespace engine;
using namespace engine::actions;
using namespace decoration;

void GamePlaySceneDecoration::playEntrance() {
    runAction(seq(wait(timing::kGridInSec), anim(venueTimeline_, "grid1In"), sound("sounds/Deco/start.mp3"),  //
                  wait(timing::kFirstStepSec), offerStep(0)));
    girlIdle();
}

void GamePlaySceneDecoration::girlIdle() {
    runAction(forever(seq(wait(0.1), anim(girlTimeline_, "breathing"),  //
                          wait(3.5), anim(girlTimeline_, "ani"),        //
                          wait(3.5))));
}

void GamePlaySceneDecoration::moveGirl(float scale, double scaleSec, Vec2 to) {
    if (girlMove_) girl_->stopAction(girlMove_.get());
    girlMove_ = spawn(scaleTo(scaleSec, scale), moveTo(0.5, to));
    girl_->runAction(girlMove_);
}

// ---- shared steps ----

void GamePlaySceneDecoration::pulse(Node* node) { music_.scaleUpDown(node, 0.3, 1.1f, 1.0f); }

FinitePtr GamePlaySceneDecoration::offerStep(int i) {
    return call([this, i] {
        pulse(gridBtn_[i]);
        stepTaps_[i].arm();
    });
}

void GamePlaySceneDecoration::pointAt(Vec2 point) {
    // The sway moves from where it starts, so it starts again from the new place.
    hand_->stopAllActions();
    hand_->setPosition(point);
    music_.shakeNode(hand_, 2, -5, 0.2);
    hand_->setVisible(true);
}

void GamePlaySceneDecoration::hideHint() { hand_->setVisible(false); }

void GamePlaySceneDecoration::tapStepButton(int i) {
    music_.stopAllEffect();
    music_.playEffect("sounds/selection.mp3");
    gridBtn_[i]->stopAllActions();
}
