// The colour grid: a swatch's copy flies to the cloth, which takes its
// colour; the pulsing tick confirms, and the girl asks for shoes.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/kit/Anim.h"
#include "levels/shopping/GamePlaySceneShopping.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr Vec2 kClothPoint{613, 188};

// Files are numbered from 1 while the index starts at 0, so swatch 0 gives "clothHead/1.png" and
// swatch 5 gives "clothHead/6.png".
std::string colourPicture(int i) { return "clothHead/" + std::to_string(i + 1) + ".png"; }
}  // namespace

void GamePlaySceneShopping::setUpColours() {
    // The nodes run from hCloth1 to hCloth6. Each swatch stays armed after a tap, so the girl can
    // try several colours until pressTick disarms them all.
    for (int i = 0; i < 6; ++i)
        // Tested in the grid's space, where the swatches lie.
        swatchTaps_[i] = TapTask({.node = grid_->find("hCloth" + std::to_string(i + 1)),
                                  .points = TaskPoints::World,
                                  .staysArmed = true,
                                  .tapped = [this, i] { chooseColour(i); }});
    tickTap_ = TapTask({.node = tickBtn_, .tapped = [this] { pressTick(); }});
}

void GamePlaySceneShopping::chooseColour(int i) {
    music_.playEffect("sounds/selection.mp3");
    // Touch stays locked until the copy has landed. The one node selecCloth_ serves every flight,
    // so a second tap in mid-air would start a rival sequence on it.
    music_.disableSceneTouch();
    // After an earlier choice the tick is still pulsing and armed. Both end here, so it cannot
    // confirm while a new colour is in flight; the last steps of the sequence start them again.
    tickBtn_->stopAllActions();
    tickTap_.arm(false);
    // The flight starts under the finger, not at the middle of the swatch.
    selecCloth_->setPosition(touchPoints().layer);
    const std::string picture = colourPicture(i);
    // The steps run after this method has returned, so each lambda holds its own copy of the
    // picture name. The texture is set before show(), which keeps the previous colour from
    // flashing up.
    selecCloth_->runAction(seq(call([this, picture] { selecCloth_->setTexture(picture); }), show(),
                               moveTo(0.4, kClothPoint), hide(), call([this, picture] {
                                   clothHead_->setVisible(true);
                                   clothHead_->setTexture(picture);
                               }),
                               call([this] {
                                   tickBtn_->setVisible(true);
                                   music_.enableSceneTouch();
                               }),
                               call([this] {
                                   music_.scaleUpDown(tickBtn_, 0.3, 1.1f, 1.0f);
                                   tickTap_.arm();
                               }),
                               reward(), voice()));
}

void GamePlaySceneShopping::pressTick() {
    music_.playEffect("sounds/selection.mp3");
    tickBtn_->setVisible(false);
    // One hand-over per tick: once confirmed, the colour is chosen for good.
    for (TapTask& swatch : swatchTaps_) swatch.arm(false);
    tickBtn_->setScale(0);

    // The steps go into a vector because the dialogue comes as a list of its own, which is spliced
    // in before the final call.
    std::vector<FinitePtr> steps = {
        anim(rootTimeline_, "gridGo"),                                                                 //
        wait(shopping::timing::kGridGoesSec), anim(rootTimeline_, "ironScreengo"), reward(), voice(),  //
        wait(shopping::timing::kCheerSec),
    };
    for (auto& step : handOverDialogue("girlBringShoes", 635, "shoesAni1", "shoesAni2")) steps.push_back(step);
    // The shoes become draggable only as the last step. By the shop's timings that is 1.0 + 1.0 +
    // 17.33264 = 19.33264 s after the tick.
    steps.push_back(call([this] {
        showAccessoryHint();
        accessories_[Shoes].task.arm();
    }));
    runAction(seq(std::move(steps)));
}
