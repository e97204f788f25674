// The rings: the ring is dragged onto the bride's finger and put on with a
// cheer; the close-up fades out and the last level-complete popup opens, with
// home and replay only. From the drop on the scene takes no touch again.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "levels/wedding/GamePlaySceneWedding.h"
#include "levels/wedding/WeddingLevel.h"

using namespace engine;
using namespace engine::actions;

void GamePlaySceneWedding::setUpRing(Node* ring, Node* ringDummy) {
    ring_ = DragTask({.node = ring,
                      .target = ringDummy,
                      .points = TaskPoints::World,
                      .home = kRingHome,
                      .picked =
                          [this] {
                              music_.playEffect("sounds/selection.mp3");
                              ringTimeline_->stop();
                              ringTimeline_->play("ringEmpty0", false);
                          },
                      .dropped = [this] { putOnRing(); },
                      .sentBack = [this] { sendBack(ring_.node(), kRingHome, ringTimeline_, "ringAni0"); }});
}

void GamePlaySceneWedding::putOnRing() {
    ring_.node()->setVisible(false);
    ringTimeline_->play("RingDrop", false);
    music_.playEffect("sounds/dragging-items (1).mp3");
    runAction(seq(wait(1.0), sound("sounds/when-wear-ring.mp3"),  //
                  wait(0.5), chime(), voice(), burst(),          //
                  wait(2.0), call([this] { ringBg_->runAction(fadeOut(1.0)); }),  //
                  // The last popup: its replay plays the wedding again (its next is hidden).
                  wait(1.0), call([this] { frame_.openLevelComplete(wedding::level().number, /*lastLevel=*/true); })));
    // The popup takes the touches from here on.
    setSceneLocked(true);
}
