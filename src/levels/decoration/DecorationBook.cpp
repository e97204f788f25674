// The first two steps: the guest book is opened and its page turned; then
// three flowers are dragged, one after the other, into their basket, and the
// flowers go into the vases of the venue.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Shown.h"
#include "levels/decoration/GamePlaySceneDecoration.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr Vec2 kBookHint{560, 350};
constexpr Vec2 kPageHint{465, 360};
constexpr Vec2 kBasketHint{550, 360};
constexpr Vec2 kSplashAway{1500, 320};
// The first two flowers are greeted from the first six voice lines.
constexpr int kFlowerVoices = 6;
}  // namespace

void GamePlaySceneDecoration::touchBook(Vec2 point, Vec2 worldPoint) {
    if (stepButtonHit(0, point)) {
        hush();
        stepButtonArmed_[0] = false;
        moveGirl(0.3f, 0.3, {145, 120});
        music_.playEffect("sounds/selection.mp3");
        gridBtn_[0]->stopAllActions();
        bookSplash_->setVisible(true);
        runAction(seq(wait(1.0), call([this] {
                          pointAt(kBookHint);
                          closeBookArmed_ = true;
                      })));
    }

    if (closeBookArmed_ && touchHits(closeBook_, bookSplash_->convertToNodeSpace(worldPoint))) {
        hush();
        closeBookArmed_ = false;
        music_.playEffect("sounds/selection.mp3");
        book1_->setVisible(true);
        closeBook_->setVisible(false);
        hideHint();
        hand_->setPosition(kBookHint);
        runAction(seq(wait(0.3), call([this] { venueTimeline_->play("pageTurn", false); }),
                      wait(2.0), call([this] {
                          hush();
                          burst_->restart();
                          decoVoice();
                      }),
                      wait(0.5), call([this] {
                          pointAt(kPageHint);
                          pageArmed_ = true;
                      })));
    }

    if (pageArmed_ && touchHits(page1_, point)) {
        hush();
        pageArmed_ = false;
        music_.playEffect("sounds/selection.mp3");
        bookSplash_->setVisible(false);
        book1_->setVisible(false);
        venueTimeline_->gotoFrameAndPause(185);
        hideHint();
        runAction(seq(wait(1.0), call([this] {
                          pulse(gridBtn_[1]);
                          stepButtonArmed_[1] = true;
                      })));
    }

    if (stepButtonHit(1, point)) {
        tapStepButton(1);
        flowerSplash_->setVisible(true);
        venueTimeline_->gotoFrameAndPause(205);
        flowerShadow_->setVisible(true);
        bg4_->setVisible(true);
        runAction(seq(wait(1.0), call([this] {
                          venueTimeline_->play("flower1", true);
                          flowerArmed_[0] = true;
                      })));
    }
}

bool GamePlaySceneDecoration::pickFlower(Vec2 point) {
    for (int b = 0; b < 3; ++b) {
        if (!flowerArmed_[b] || !touchHits(flowerBtn_[b], point)) continue;
        music_.playEffect("sounds/selection.mp3");
        venueTimeline_->gotoFrameAndPause(flowerFrames_[b]);
        // Where it was taken, so that a release brings it back there.
        flowerHome_[b] = flowerBtn_[b]->position();
        flowerIndex_ = b;
        flowerBtn_[b]->setLocalZOrder(3);
        flowerDragging_[b] = true;
        pointAt(kBasketHint);
        return true;
    }
    return false;
}

void GamePlaySceneDecoration::dragFlower(Vec2 point) {
    const int b = flowerIndex_;
    if (!flowerArmed_[b] || !flowerDragging_[b]) return;
    Node* flower = flowerBtn_[b];
    flower->setPosition(point);
    frame_.trail()->stop();
    if (!flower->boundingBox().intersectsRect(flowerShadow_->boundingBox())) return;
    flower->setLocalZOrder(1);
    hideHint();
    flowerDragging_[b] = false;
    flowerArmed_[b] = false;
    runAction(seq(call([this, b] {
                      venueTimeline_->play("flowerMove" + std::to_string(b + 1), false);
                      music_.playEffect("sounds/drag.mp3");
                  }),
                  wait(1.0), call([this, b] { flowerPlaced(b); })));
}

void GamePlaySceneDecoration::flowerPlaced(int b) {
    if (b < 2) {
        music_.playEffect("sounds/completion.mp3");
        venueTimeline_->play("flower" + std::to_string(b + 2), true);
        burst_->restart();
        flowerArmed_[b + 1] = true;
        decoVoice(kFlowerVoices);
        return;
    }
    cheer();
    decoVoice();
    runAction(seq(wait(2.0), call([this] {
                      flowerSplash_->runAction(moveTo(0.4, kSplashAway));
                      venueTimeline_->gotoFrameAndPause(555);
                      flowerShadow_->setVisible(false);
                      for (Sprite* vase : vases_) vase->setVisible(true);
                  }),
                  wait(2.0), call([this] {
                      pulse(gridBtn_[2]);
                      stepButtonArmed_[2] = true;
                  })));
}

void GamePlaySceneDecoration::releaseFlower() {
    const int b = flowerIndex_;
    if (!flowerDragging_[b]) return;
    flowerDragging_[b] = false;
    hideHint();
    flowerBtn_[b]->runAction(moveTo(0.2, flowerHome_[b]));
    runAction(seq(wait(0.2), call([this, b] { venueTimeline_->play("flower" + std::to_string(b + 1), true); })));
}
