// The cake: the knife cuts it, then the first piece is carried to the bride
// and the second to the groom, who eat them. Let go anywhere else, a piece
// glides back to its plate. After the groom's piece the table goes away and
// the close-up of the couple's hands fades in.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "levels/wedding/GamePlaySceneWedding.h"
#include "levels/wedding/WeddingTimings.h"

using namespace engine;
using namespace engine::actions;

namespace {
std::string numbered(const char* name, int n) { return name + std::to_string(n); }
}  // namespace

void GamePlaySceneWedding::setUpCake() {
    for (int i = 0; i < 2; ++i)
        cake_[i] = DragTask({.node = root_->find(numbered("cakeitem", i)),
                             .target = root_->find(numbered("cakedummy", i)),
                             .points = TaskPoints::World,
                             .home = kCakeHome[i],
                             .picked =
                                 [this, i] {
                                     music_.playEffect("sounds/selection.mp3");
                                     rootTimeline_->stop();
                                     rootTimeline_->play(numbered("cakeEmpty", i), false);
                                 },
                             .dropped = [this, i] { eatCake(i); },
                             // Still offered: a piece can be picked up again once it is home.
                             .sentBack = [this, i] {
                                 sendBack(cake_[i].node(), kCakeHome[i], rootTimeline_, numbered("cakeAni", i));
                             }});
}

void GamePlaySceneWedding::tapKnife() {
    music_.playEffect("sounds/selection.mp3");
    rootTimeline_->stop();
    rootTimeline_->play("CuttingCake", false);
    // Touches stay free while the knife cuts; the first piece is offered at the end.
    using wedding::timing::kCut;
    runAction(seq(wait(kCut.sound), sound("sounds/knife.mp3"),  //
                  wait(kCut.hush), call([this] { music_.stopAllEffect(); }),  //
                  wait(kCut.couple), anim(venueBoyAction_, "MainAni0"), anim(venueGirlAction_, "MainAni"),  //
                  wait(kCut.piece), anim(rootTimeline_, "cakeAni0", true), call([this] { cake_[0].arm(); })));
}

void GamePlaySceneWedding::eatCake(int i) {
    using wedding::timing::kBite;
    using wedding::timing::kRingComes;
    setSceneLocked(true);
    rootTimeline_->play(numbered("Eating", i), false);
    // Piece 0 is the bride's, piece 1 the groom's.
    auto bite = i == 0 ? anim(venueGirlAction_, "Eating") : anim(venueBoyAction_, "MainAni0");
    FinitePtr next;
    if (i == 0) {
        next = seq(unlock(), anim(rootTimeline_, "cakeAni1", true), call([this] { cake_[1].arm(); }));
    } else {
        next = seq(anim(rootTimeline_, "RemoveTable"),  //
                   wait(kRingComes.unlock), unlock(), call([this] { ringBg_->runAction(fadeIn(1.0)); }),  //
                   wait(kRingComes.ring), chime(), anim(ringTimeline_, "ringAni0", true), call([this] { ring_.arm(); }));
    }
    runAction(seq(wait(kBite.bite), sound("sounds/eat1.mp3"), bite,  //
                  wait(kBite.cheer), chime(), voice(), burst(),  //
                  wait(kBite.next), next));
}
