// The rings: the ring is dragged onto the bride's finger and put on with a
// cheer; the close-up fades out and the last level-complete popup opens, with
// home and replay only. From the drop on the scene takes no touch again.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "levels/wedding/GamePlaySceneWedding.h"

using namespace engine;
using namespace engine::actions;

bool GamePlaySceneWedding::pickUpRing(Vec2 point) {
    if (!ring_.pickUp(point)) return false;
    music_.playEffect("sounds/selection.mp3");
    ringTimeline_->stop();
    ringTimeline_->play("ringEmpty0", false);
    return true;
}

void GamePlaySceneWedding::carryRing(Vec2 point) { ring_.dragTo(point); }

void GamePlaySceneWedding::putOnRing() {
    ring_.node()->setVisible(false);
    ringTimeline_->play("RingDrop", false);
    music_.playEffect("sounds/dragging-items (1).mp3");
    runAction(seq(wait(1.0), sound("sounds/when-wear-ring.mp3"),  //
                  wait(0.5), chime(), voice(), burst(),          //
                  wait(2.0), call([this] { ringBg_->runAction(fadeOut(1.0)); }),  //
                  wait(1.0), call([this] { frame_.openLevelComplete(kPopupLevel, /*lastLevel=*/true); })));
    // The popup takes the touches from here on.
    setSceneLocked(true);
}

void GamePlaySceneWedding::releaseRing() { ring_.letGo(); }
