// The first two steps: the guest book is opened and its page turned; then
// three flowers are dragged, one after the other, into their basket, and the
// flowers go into the vases of the venue.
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

namespace {
constexpr Vec2 kBookHint{560, 350};
constexpr Vec2 kPageHint{465, 360};
constexpr Vec2 kBasketHint{550, 360};
constexpr Vec2 kSplashAway{1500, 320};
// The first two flowers are greeted from the first six voice lines.
constexpr int kFlowerVoices = 6;
}  // namespace

// Only wires the taps. Each one is armed by the step before it: playEntrance offers the first
// button, openBook arms the closing tap, closeBook the page, and takePage offers the second
// button.
void GamePlaySceneDecoration::setUpBook() {
    stepTaps_[0] = TapTask({.node = gridBtn_[0], .tapped = [this] { openBook(); }});
    // Tested in the open book's space, where it lies.
    closeBookTap_ =
        TapTask({.node = closeBook_, .points = TaskPoints::World, .tapped = [this] { closeBook(); }});
    pageTap_ = TapTask({.node = page1_, .tapped = [this] { takePage(); }});
    stepTaps_[1] = TapTask({.node = gridBtn_[1], .tapped = [this] { openFlowers(); }});
}

// The closing tap is armed together with its hint, one second after the button, so a touch during
// that second cannot close the book.
void GamePlaySceneDecoration::openBook() {
    music_.stopAllEffect();
    moveGirl(0.3f, 0.3, {145, 120});
    music_.playEffect("sounds/selection.mp3");
    // Ends the endless pulse that offerStep started on this button.
    gridBtn_[0]->stopAllActions();
    bookSplash_->setVisible(true);
    runAction(seq(wait(timing::kBookOpensSec), call([this] {
                      pointAt(kBookHint);
                      closeBookTap_.arm();
                  })));
}

void GamePlaySceneDecoration::closeBook() {
    music_.stopAllEffect();
    music_.playEffect("sounds/selection.mp3");
    book1_->setVisible(true);
    closeBook_->setVisible(false);
    hideHint();
    hand_->setPosition(kBookHint);
    // The page can be taken 0.3 + 2.0 + 0.5 = 2.8 seconds after the book is closed. Hint and tap
    // come in the same call, so the hand never points at a page that does not answer yet.
    runAction(seq(wait(timing::kBookClosedSec), anim(venueTimeline_, "pageTurn"),  //
                  wait(timing::kPageTurnSec), hush(), burst(), voice(),            //
                  wait(timing::kPageOfferSec), call([this] {
                      pointAt(kPageHint);
                      pageTap_.arm();
                  })));
}

void GamePlaySceneDecoration::takePage() {
    music_.stopAllEffect();
    music_.playEffect("sounds/selection.mp3");
    bookSplash_->setVisible(false);
    book1_->setVisible(false);
    // Holds the shared venue timeline on one frame, so the page-turn animation no longer runs
    // under the next step.
    venueTimeline_->gotoFrameAndPause(185);
    hideHint();
    runAction(seq(wait(timing::kStepAfterPageSec), offerStep(1)));
}

// Only the first flower is armed here. flowerPlaced arms the second and third, which keeps the
// flowers in order.
void GamePlaySceneDecoration::openFlowers() {
    tapStepButton(1);
    flowerSplash_->setVisible(true);
    venueTimeline_->gotoFrameAndPause(205);
    flowerShadow_->setVisible(true);
    bg4_->setVisible(true);
    runAction(seq(wait(timing::kFlowerOfferedSec), anim(venueTimeline_, "flower1", true),
                  call([this] { flowers_[0].arm(); })));
}

void GamePlaySceneDecoration::setUpFlowers() {
    // Index b counts from 0 while the animation names count from 1, so flower b = 1 plays
    // "flowerMove2" when dropped and "flower2" when sent back.
    for (int b = 0; b < 3; ++b)
        flowers_[b] = DragTask({.node = flowerBtn_[b],
                                .target = flowerShadow_,
                                .stopsTrail = true,
                                .home = {},
                                .picked =
                                    [this, b] {
                                        music_.playEffect("sounds/selection.mp3");
                                        // Stops the looping offer animation while the flower is
                                        // carried; sentBack starts it again after a miss.
                                        venueTimeline_->gotoFrameAndPause(flowerFrames_[b]);
                                        // Where it was taken, so that a release brings it back there.
                                        flowers_[b].setHome(flowerBtn_[b]->position());
                                        // Raised while it is carried; a drop in the basket puts it
                                        // back to 1.
                                        flowerBtn_[b]->setLocalZOrder(3);
                                        pointAt(kBasketHint);
                                    },
                                .dropped =
                                    [this, b] {
                                        flowerBtn_[b]->setLocalZOrder(1);
                                        hideHint();
                                        // Runs on the scene and not on the flower. The next step
                                        // waits for flowerPlaced at the end of this chain, one
                                        // second after the move starts.
                                        runAction(seq(anim(venueTimeline_, "flowerMove" + std::to_string(b + 1)),
                                                      sound("sounds/drag.mp3"),  //
                                                      wait(timing::kFlowerLandsSec),
                                                      call([this, b] { flowerPlaced(b); })));
                                    },
                                .sentBack = [this, b] {
                                    hideHint();
                                    // Uses the home stored at the pick, then loops the same
                                    // flower's offer animation again, so the player sees it is
                                    // still to be dragged.
                                    sendBack(flowerBtn_[b], flowers_[b].home(), 0.2, 0.2,
                                             anim(venueTimeline_, "flower" + std::to_string(b + 1), true));
                                }});
}

// Takes the index of the flower that has just landed. After b = 0 it loops "flower2" and arms
// flowers_[1]; after b = 2 there is no next flower, so it goes on to the vases.
void GamePlaySceneDecoration::flowerPlaced(int b) {
    if (b < 2) {
        music_.playEffect("sounds/completion.mp3");
        venueTimeline_->play("flower" + std::to_string(b + 2), true);
        playBurst();
        flowers_[b + 1].arm();
        playVoice(kFlowerVoices);
        return;
    }
    playReward();
    playVoice();
    runAction(seq(wait(timing::kVasesSec), call([this] {
                      // The slide runs on the splash itself, so its 0.4 seconds overlap the
                      // two-second wait below instead of adding to it.
                      flowerSplash_->runAction(moveTo(0.4, kSplashAway));
                      venueTimeline_->gotoFrameAndPause(555);
                      flowerShadow_->setVisible(false);
                      // From here on the vases stay in view; the picker's first category later
                      // only changes their picture.
                      for (Sprite* vase : vases_) vase->setVisible(true);
                  }),
                  wait(timing::kStepAfterVasesSec), offerStep(2)));
}
