// The cycle the shelf, the batter and the cream share: pick an armed item up,
// drag it onto its target, or let it go and watch it go home.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "frame/WorldHits.h"
#include "levels/breakfast/GamePlaySceneBreakfast.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr double kHomeSec = 0.3;
// Touches stay locked a little longer than the way home takes.
constexpr double kReturnLockSec = 0.5;

std::string numbered(const char* name, int n) { return name + std::to_string(n); }
}  // namespace

bool GamePlaySceneBreakfast::pickUp(Station& station, Vec2 point) {
    for (int n = 0; n < static_cast<int>(station.items.size()); ++n) {
        if (!station.armed[n] || !hits(station.items[n], point)) continue;
        music_.playEffect("sounds/selection.mp3");
        station.timeline->stop();
        station.timeline->play(numbered("itemEmpty", n), false);
        *station.index = n;
        // Still armed: a released item can be picked up again.
        station.dragging[n] = true;
        return true;
    }
    return false;
}

void GamePlaySceneBreakfast::dragItem(Station& station, Vec2 point) {
    const int n = *station.index;
    if (!station.dragging[n]) return;
    Node* item = station.items[n];
    item->setPosition(inParent(item, point));
    if (!meet(item, station.targets[n])) return;
    station.armed[n] = false;
    station.dragging[n] = false;
    station.timeline->play(numbered("itemDrop", n), false);
    (this->*station.dropped)(n);
}

void GamePlaySceneBreakfast::returnItem(Station& station) {
    const int n = *station.index;
    if (!station.dragging[n]) return;
    music_.stopAllEffect();
    setSceneLocked(true);
    station.dragging[n] = false;
    station.items[n]->runAction(moveTo(kHomeSec, station.home[n]));
    Timeline* timeline = station.timeline;
    runAction(seq(wait(kReturnLockSec), unlock(), anim(timeline, numbered("itemAni", n), true)));
}

FinitePtr GamePlaySceneBreakfast::armNext(Station& station, int n) {
    return call([this, &station, n] {
        setSceneLocked(false);
        station.timeline->play(numbered("itemAni", n + 1), true);
        station.armed[n + 1] = true;
    });
}
