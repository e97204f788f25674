// The venue comes in and the first step button starts to pulse; the girl
// breathes and waves for the whole visit; and the small steps every task uses.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Shown.h"
#include "levels/decoration/GamePlaySceneDecoration.h"

using namespace engine;
using namespace engine::actions;

void GamePlaySceneDecoration::playEntrance() {
    runAction(seq(wait(1.0), call([this] {
                      venueTimeline_->play("grid1In", false);
                      music_.playEffect("sounds/Deco/start.mp3");
                  }),
                  wait(3.0), call([this] {
                      pulse(gridBtn_[0]);
                      stepButtonArmed_[0] = true;
                  })));
    girlIdle();
}

void GamePlaySceneDecoration::girlIdle() {
    runAction(forever(seq(wait(0.1), call([this] { girlTimeline_->play("breathing", false); }),  //
                          wait(3.5), call([this] { girlTimeline_->play("ani", false); }),        //
                          wait(3.5))));
}

void GamePlaySceneDecoration::moveGirl(float scale, double scaleSec, Vec2 to) {
    if (girlMove_) girl_->stopAction(girlMove_.get());
    girlMove_ = spawn(scaleTo(scaleSec, scale), moveTo(0.5, to));
    girl_->runAction(girlMove_);
}

// ---- shared steps ----

void GamePlaySceneDecoration::pulse(Node* node) { music_.scaleUpDown(node, 0.3, 1.1f, 1.0f); }

void GamePlaySceneDecoration::pointAt(Vec2 point) {
    // The sway moves from where it starts, so it starts again from the new place.
    hand_->stopAllActions();
    hand_->setPosition(point);
    music_.shakeNode(hand_, 2, -5, 0.2);
    hand_->setVisible(true);
}

void GamePlaySceneDecoration::hideHint() { hand_->setVisible(false); }

bool GamePlaySceneDecoration::stepButtonHit(int i, Vec2 point) const {
    return stepButtonArmed_[i] && touchHits(gridBtn_[i], point);
}

void GamePlaySceneDecoration::tapStepButton(int i) {
    music_.stopAllEffect();
    stepButtonArmed_[i] = false;
    music_.playEffect("sounds/selection.mp3");
    gridBtn_[i]->stopAllActions();
}
