#pragma once
// Level 2, the kitchen: the wedding cake is baked and decorated while a girl
// cheers every finished step. Five panels play one after the other, each
// armed by the last step of the one before:
//   shelf      four things from the cabinet onto their places on the counter,
//   batter     five things into the bowl, then the oven is tapped,
//   cutting    the knife is tapped twice,
//   cream      three things into the pot, then the stove is tapped,
//   decoration toppings from the picker onto three places on the cake, for ever.
// There is no end: the next button leads to level 3 at any time.
//
// Split by task: creation, entrance and the order of touch checks (this class's .cpp), the
// drag cycle of the item stations (BreakfastDragCycle.cpp),
// shelf, batter and oven (BreakfastBaking.cpp), knife, cream and stove
// (BreakfastCream.cpp), toppings (BreakfastDecoration.cpp).

#include <string>
#include <vector>

#include "levels/breakfast/BreakfastTimings.h"
#include "levels/kit/Anim.h"
#include "levels/kit/DragTask.h"
#include "levels/kit/LevelScene.h"
#include "levels/kit/PickCarrier.h"
#include "levels/kit/TapTask.h"

namespace engine {
class Sprite;
class Timeline;
}  // namespace engine

class GamePlaySceneBreakfast : public LevelScene {
public:
    // A physics scene holding a new level.
    static engine::RefPtr<engine::Scene> createScene();
    GamePlaySceneBreakfast();

    // ---- state, read by tests ----
    const ItemPicker& picker() const { return topping_.picker(); }
    // Item n of a station (the machine that ends it is the one after the last item).
    bool shelfArmed(int n) const { return shelf_.armed(n); }
    bool shelfDragging(int n) const { return shelf_.held(n); }
    bool batterArmed(int n) const { return batter_.armed(n); }
    bool knifeArmed() const { return knife_.armed(); }
    int cutCount() const { return cutCount_; }
    bool creamArmed(int n) const { return cream_.armed(n); }
    bool toppingDragging() const { return topping_.carrying(); }
    int pickedItem() const { return topping_.number(); }

private:
    // A panel whose items are dragged onto their targets one after the other,
    // ended by a tapped machine on some panels (the oven, the stove).
    struct Station {
        engine::Timeline* timeline = nullptr;
        std::vector<DragTask> items;
        TapTask machine;
        bool armed(int n) const;
        bool held(int n) const;
    };

    // ---- set-up, entrance and the order of touch checks (GamePlaySceneBreakfast.cpp) ----
    void build() override;
    void listTasks();
    void playEntrance() override;

    // The girl's cheer.
    engine::FinitePtr praise();

    // ---- drag cycle (BreakfastDragCycle.cpp); points are world points ----
    // The items of a station: "item0".. under `panel`, each onto its target; the drop runs `dropped(n)`.
    void setUpStation(Station& station, engine::Timeline* timeline, engine::Node* panel, int items,
                      void (GamePlaySceneBreakfast::*dropped)(int),
                      const std::function<engine::Node*(int n)>& target);
    // Its items, in touch begin's order: a pick claims the touch.
    void listItems(Station& station);
    // The closing step of a drop sequence: the next item (or the machine) is hinted and armed.
    engine::FinitePtr armNext(Station& station, int n);

    // ---- shelf, batter and oven (BreakfastBaking.cpp) ----
    void shelfDropped(int n);
    void batterDropped(int n);
    void tapOven();

    // ---- knife, cream and stove (BreakfastCream.cpp) ----
    void tapKnife();
    void creamDropped(int n);
    void tapStove();

    // ---- toppings (BreakfastDecoration.cpp) ----
    void setUpPicker();
    // A topping landed on its place on the cake: it replaces what was there.
    void toppingLanded();

    // ---- nodes and timelines (owned by the tree) ----
    engine::Timeline* kitchenTimeline_ = nullptr;
    engine::Timeline* spareKitchenTimeline_ = nullptr;
    engine::Node* girl_ = nullptr;
    engine::Timeline* girlIdle_ = nullptr;
    engine::Timeline* girlReaction_ = nullptr;
    engine::Node* cabin_ = nullptr;
    engine::Timeline* shelfTimeline_ = nullptr;
    engine::Node* cake_ = nullptr;
    engine::Timeline* batterTimeline_ = nullptr;
    engine::Node* bowl_ = nullptr;
    engine::Node* ovenBowl_ = nullptr;
    engine::Node* cutting_ = nullptr;
    engine::Timeline* cuttingTimeline_ = nullptr;
    engine::Node* creamPanel_ = nullptr;
    engine::Timeline* creamTimeline_ = nullptr;
    engine::Node* pot_ = nullptr;
    engine::Node* deco_ = nullptr;
    engine::Timeline* decoTimeline_ = nullptr;
    engine::Node* handPointer_ = nullptr;
    engine::Timeline* handTimeline_ = nullptr;
    engine::Sprite* itemMove_ = nullptr;
    engine::Sprite* applyItem_[3] = {};

    Station shelf_, batter_, cream_;
    TapTask knife_;
    PickCarrier topping_;

    // ---- state ----
    int cutCount_ = 0;
};
