// The fruit cut twice with the knife, then the cream: three things into the
// pot and the stove, which fills the piping bag and brings in the decoration.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "levels/breakfast/GamePlaySceneBreakfast.h"

using namespace engine;
using namespace engine::actions;
using namespace breakfast;

namespace {
constexpr const char* kPut = "sounds/dragging-items (1).mp3";
}  // namespace

void GamePlaySceneBreakfast::tapKnife() {
    cuttingTimeline_->stop();
    cuttingTimeline_->play("KniefCutting" + std::to_string(cutCount_), false);
    constexpr timing::Cut c = timing::kCut;
    // The second cut ends the board; the first brings the next fruit.
    FinitePtr next = cutCount_ == 1
                         ? seq(anim(kitchenTimeline_, "RemoveCuttingBg"),  //
                               wait(c.next), unlock(), anim(creamTimeline_, "itemAni0", true),
                               call([this] { cream_.items[0].arm(); }))
                         : seq(unlock(), anim(cuttingTimeline_, "RemoveCuttingBroad"),  //
                               wait(c.next), call([this] {
                                   ++cutCount_;
                                   cuttingTimeline_->play("KniefAni1", true);
                                   knife_.arm();
                               }));
    runAction(seq(wait(c.sound), sound("sounds/knife.mp3", true),  //
                  wait(c.cut), hush(),                              //
                  wait(c.praise), praise(), reward(),               //
                  wait(c.goes), next));
}

// Each thing's beats are its row of timing::kCream.
void GamePlaySceneBreakfast::creamDropped(int n) {
    setSceneLocked(true);
    const timing::Beats& b = timing::kCream[n];
    if (n == 0) {
        // The cream, poured.
        runAction(seq(wait(b.pourAfter), sound("sounds/pouring-liquid.mp3", true),               //
                      wait(b.pourSec), hush(), reward(), praise(), wait(b.voiceAfter), voice(),  //
                      wait(b.nextAfter), armNext(cream_, n)));
        return;
    }
    // Chocolate, then the cut fruit: dropped in; the fruit arms the stove.
    runAction(seq(sound(kPut),                                                               //
                  wait(b.pourSec), hush(), reward(), praise(), wait(b.voiceAfter), voice(),  //
                  wait(b.nextAfter), armNext(cream_, n)));
}

// Once only.
void GamePlaySceneBreakfast::tapStove() {
    music_.playEffect("sounds/selection.mp3");
    creamTimeline_->stop();
    creamTimeline_->play("StoveRun", false);
    constexpr timing::Stove s = timing::kStove;
    runAction(seq(wait(s.sound), sound("sounds/stove-1.mp3", true),         //
                  wait(s.cook), hush(),                                      //
                  wait(s.reward), reward(),                                  //
                  wait(s.praise), praise(), voice(),                         //
                  wait(s.paste), anim(creamTimeline_, "PasteDropinCon"),     //
                  wait(s.drop), sound("sounds/dragging-items (2).mp3"),      //
                  wait(s.filled), hush(), reward(),                          //
                  wait(s.praiseAgain), praise(), voice(),                    //
                  wait(s.panelGoes), anim(kitchenTimeline_, "RemoveCreamBg"),  //
                  wait(s.buttonsCome), anim(decoTimeline_, "BUttonComing"),  //
                  wait(s.buttonsReady), anim(decoTimeline_, "ButtonAni", true), call([this] {
                      for (int c = 0; c < 3; ++c) topping_.picker().armCategory(c, true);
                      // The camera waits for the cake to be ready for a photo.
                      frame_.camera()->setScale(1);
                  })));
}
