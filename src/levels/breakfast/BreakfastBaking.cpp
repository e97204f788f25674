// The shelf (sugar, flour, milk and the mixer out of the cabinet), the batter
// (each thing into the bowl with its own sound and length) and the oven.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "levels/breakfast/GamePlaySceneBreakfast.h"

using namespace engine;
using namespace engine::actions;
using namespace breakfast;

namespace {
constexpr const char* kSugar = "sounds/sugar-pouring.mp3";
constexpr const char* kLiquid = "sounds/pouring-liquid.mp3";
constexpr const char* kGrinder = "sounds/grander.mp3";
constexpr const char* kPut = "sounds/dragging-items (1).mp3";
constexpr const char* kPlop = "sounds/dragging-items (2).mp3";
}  // namespace

void GamePlaySceneBreakfast::shelfDropped(int n) {
    music_.playEffect(kPut);
    // The last thing on the counter brings the batter panel in instead.
    FinitePtr next = n == 3 ? seq(anim(kitchenTimeline_, "ShowCakeBg"),  //
                                  wait(timing::kBatterOfferedSec), anim(batterTimeline_, "itemAni0", true),
                                  call([this] { batter_.items[0].arm(); }))
                            : armNext(shelf_, n);
    const timing::Beats& b = timing::kShelf;
    runAction(seq(wait(b.pourSec), reward(), anim(girlReaction_, "ani"),  //
                  wait(b.voiceAfter), praise(), voice(),                  //
                  wait(b.nextAfter), next));
}

// Each thing's beats are its row of timing::kBatter.
void GamePlaySceneBreakfast::batterDropped(int n) {
    setSceneLocked(true);
    const timing::Beats& b = timing::kBatter[n];
    switch (n) {
        case 0:  // sugar
            runAction(seq(wait(b.pourAfter), sound(kSugar),                                          //
                          wait(b.pourSec), hush(), reward(), praise(), wait(b.voiceAfter), voice(),  //
                          wait(b.nextAfter), armNext(batter_, n)));
            break;
        case 1:  // flour
            runAction(seq(wait(b.pourAfter), sound(kSugar, true),                                    //
                          wait(b.pourSec), hush(), reward(), praise(), wait(b.voiceAfter), voice(),  //
                          wait(b.nextAfter), armNext(batter_, n)));
            break;
        case 2:  // milk: the praise waits for the voice
            runAction(seq(wait(b.pourAfter), sound(kLiquid, true),  //
                          wait(b.pourSec), hush(), reward(), wait(b.voiceAfter), praise(), voice(),  //
                          wait(b.nextAfter), armNext(batter_, n)));
            break;
        case 3:  // the mixer
            runAction(seq(wait(b.pourAfter), sound(kGrinder, true),  //
                          wait(b.pourSec), hush(), reward(), praise(), wait(b.voiceAfter), voice(),  //
                          wait(b.nextAfter), armNext(batter_, n)));
            break;
        default:  // the tin: the oven door opens, then the oven is hinted and armed
            runAction(seq(wait(b.pourAfter), sound(kPlop),                                           //
                          wait(b.pourSec), hush(), reward(), praise(), wait(b.voiceAfter), voice(),  //
                          wait(b.nextAfter), anim(batterTimeline_, "DoorOpen"),                      //
                          wait(timing::kOvenDoorSec), armNext(batter_, n)));
            break;
    }
}

// Once only.
void GamePlaySceneBreakfast::tapOven() {
    music_.playEffect("sounds/selection.mp3");
    batterTimeline_->stop();
    batterTimeline_->play("OvenRun", false);
    constexpr timing::Oven o = timing::kOven;
    runAction(seq(wait(o.sound), sound(kGrinder, true),  //
                  wait(o.bake), hush(),                  //
                  wait(o.reward), reward(),              //
                  wait(o.praise), praise(), voice(),     //
                  wait(o.panelGoes), anim(kitchenTimeline_, "RemoveCakeBg"),
                  wait(o.knife), anim(cuttingTimeline_, "KniefAni0", true), call([this] { knife_.arm(); })));
}
