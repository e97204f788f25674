// The cake: the knife cuts it, then the first piece is carried to the bride
// and the second to the groom, who eat them. Let go anywhere else, a piece
// glides back to its plate. After the groom's piece the table goes away and
// the close-up of the couple's hands fades in.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "frame/WorldHits.h"
#include "levels/wedding/GamePlaySceneWedding.h"

using namespace engine;
using namespace engine::actions;

namespace {
std::string numbered(const char* name, int n) { return name + std::to_string(n); }
}  // namespace

void GamePlaySceneWedding::tapKnife(Vec2 point) {
    if (!knifeEnabled_ || !hits(knife_, point)) return;
    music_.playEffect("sounds/selection.mp3");
    rootTimeline_->stop();
    rootTimeline_->play("CuttingCake", false);
    // Touches stay free while the knife cuts; the first piece is offered at the end.
    runAction(seq(wait(0.3333), sound("sounds/knife.mp3"),  //
                  wait(2.0), call([this] { music_.stopAllEffect(); }),  //
                  wait(1.0), anim(venueBoyAction_, "MainAni0"), anim(venueGirlAction_, "MainAni"),  //
                  wait(1.0), anim(rootTimeline_, "cakeAni0", true), call([this] { cakeEnabled_[0] = true; })));
    knifeEnabled_ = false;
}

bool GamePlaySceneWedding::pickUpCake(Vec2 point) {
    int i = -1;
    if (cakeEnabled_[0] && hits(cakeItem_[0], point))
        i = 0;
    else if (cakeEnabled_[1] && hits(cakeItem_[1], point))
        i = 1;
    if (i < 0) return false;
    music_.playEffect("sounds/selection.mp3");
    rootTimeline_->stop();
    rootTimeline_->play(numbered("cakeEmpty", i), false);
    cakeIndex_ = i;
    cakeDragging_[i] = true;
    return true;
}

void GamePlaySceneWedding::carryCake(Vec2 point) {
    const int i = cakeIndex_;
    if (!cakeDragging_[i]) return;
    cakeItem_[i]->setPosition(inParent(cakeItem_[i], point));
    if (!meet(cakeItem_[i], cakeDummy_[i])) return;
    cakeEnabled_[i] = false;
    cakeDragging_[i] = false;
    setSceneLocked(true);
    rootTimeline_->play(numbered("Eating", i), false);
    eatCake(i);
}

void GamePlaySceneWedding::eatCake(int i) {
    // Piece 0 is the bride's, piece 1 the groom's.
    auto bite = i == 0 ? anim(venueGirlAction_, "Eating") : anim(venueBoyAction_, "MainAni0");
    FinitePtr next;
    if (i == 0) {
        next = seq(unlock(), anim(rootTimeline_, "cakeAni1", true), call([this] { cakeEnabled_[1] = true; }));
    } else {
        next = seq(anim(rootTimeline_, "RemoveTable"),  //
                   wait(1.0), unlock(), call([this] { ringBg_->runAction(fadeIn(1.0)); }),  //
                   wait(1.5), cheer(), anim(ringTimeline_, "ringAni0", true), call([this] { ringEnabled_ = true; }));
    }
    runAction(seq(wait(0.3333), sound("sounds/eat1.mp3"), bite,  //
                  wait(1.0), cheer(), voice(), burst(),  //
                  wait(2.0), next));
}

void GamePlaySceneWedding::releaseCake() {
    const int i = cakeIndex_;
    if (!cakeDragging_[i]) return;
    cakeDragging_[i] = false;
    // Still offered: the piece can be picked up again once it is home.
    sendHome(cakeItem_[i], kCakeHome[i], rootTimeline_, numbered("cakeAni", i));
}
