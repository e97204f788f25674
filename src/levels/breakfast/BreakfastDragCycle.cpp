// The cycle the shelf, the batter and the cream share: pick an armed item up,
// drag it onto its target, or let it go and watch it go home.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "levels/breakfast/GamePlaySceneBreakfast.h"

using namespace engine;
using namespace engine::actions;
using namespace breakfast;

namespace {
std::string numbered(const char* name, int n) {
    return name + std::to_string(n);
}
}  // namespace

// An index past the last item means the machine: with the batter's five items, 0 to 4 ask the
// items and 5 asks the oven.
bool GamePlaySceneBreakfast::Station::armed(int n) const {
    return n < static_cast<int>(items.size()) ? items[n].armed() : machine.armed();
}

// The machine is tapped, not dragged, so its index gives false here.
bool GamePlaySceneBreakfast::Station::held(int n) const {
    return n < static_cast<int>(items.size()) && items[n].held();
}

void GamePlaySceneBreakfast::setUpStation(Station& station, Timeline* timeline, Node* panel, int items,
                                          void (GamePlaySceneBreakfast::*dropped)(int),
                                          const std::function<Node*(int n)>& target) {
    // Kept on the station because armNext plays the next hint through it.
    station.timeline = timeline;
    for (int n = 0; n < items; ++n) {
        Node* item = panel->find(numbered("item", n));
        // Read while the item still lies where the layout put it; this is the spot a missed drop
        // returns to.
        const Vec2 home = item->position();
        station.items.emplace_back(DragTaskConfig{
            .node = item,
            .target = target(n),
            .points = TaskPoints::World,
            .home = home,
            // Still armed while held: a released item can be picked up again.
            .picked =
                [this, timeline, n] {
                    music_.playEffect("sounds/selection.mp3");
                    // Ends the looping hint, so that it does not go on moving the item under the
                    // finger.
                    timeline->stop();
                    timeline->play(numbered("itemEmpty", n), false);
                },
            .dropped =
                [this, timeline, dropped, n] {
                    // The drop animation starts before the handler, whose sequence times its waits
                    // from this moment.
                    timeline->play(numbered("itemDrop", n), false);
                    (this->*dropped)(n);
                },
            .sentBack =
                [this, item, home, timeline, n] {
                    music_.stopAllEffect();
                    // Going home ends in the item's own hint, the same "itemAni" that first
                    // offered it.
                    sendBack(item, home, timeline, numbered("itemAni", n));
                },
        });
    }
}

void GamePlaySceneBreakfast::listItems(Station& station) {
    for (DragTask& item : station.items) tasks_.pick(item, TouchVerdict::Claimed);
}

// Works on n + 1: after batter item 3 it plays "itemAni4" and arms item 4; after item 4 it plays
// "itemAni5" and arms the machine. The station is captured by reference and used only when the
// step runs, so it must outlive the sequence, as the scene's own members do.
FinitePtr GamePlaySceneBreakfast::armNext(Station& station, int n) {
    return call([this, &station, n] {
        setSceneLocked(false);
        station.timeline->play(numbered("itemAni", n + 1), true);
        if (n + 1 < static_cast<int>(station.items.size()))
            station.items[n + 1].arm();
        else
            station.machine.arm();
    });
}
