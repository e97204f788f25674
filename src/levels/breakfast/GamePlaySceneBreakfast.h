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
// Split by task: creation, entrance and dispatch (this class's .cpp), the
// drag cycle of the item stations (BreakfastDragCycle.cpp),
// shelf, batter and oven (BreakfastBaking.cpp), knife, cream and stove
// (BreakfastCream.cpp), toppings (BreakfastDecoration.cpp).

#include <string>
#include <vector>

#include "frame/ItemPicker.h"
#include "levels/breakfast/BreakfastTimings.h"
#include "levels/kit/Anim.h"
#include "levels/kit/DragTask.h"
#include "levels/kit/LevelScene.h"
#include "levels/kit/PickCarrier.h"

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
    const ItemPicker& picker() const { return picker_; }
    // Item n of a station (the machine that ends it is the one after the last item).
    bool shelfArmed(int n) const { return shelf_.armed(n); }
    bool shelfDragging(int n) const { return shelf_.held(n); }
    bool batterArmed(int n) const { return batter_.armed(n); }
    bool knifeArmed() const { return knifeArmed_; }
    int cutCount() const { return cutCount_; }
    bool creamArmed(int n) const { return cream_.armed(n); }
    bool toppingDragging() const { return topping_.carrying(); }
    int pickedItem() const { return topping_.number(); }

private:
    // A panel whose items are dragged onto their targets one after the other,
    // ended by a tapped machine on some panels.
    struct Station {
        engine::Timeline* timeline = nullptr;
        std::vector<DragTask> items;
        bool machineArmed = false;
        bool armed(int n) const;
        bool held(int n) const;
    };

    // ---- set-up, entrance and dispatch (GamePlaySceneBreakfast.cpp) ----
    void build() override;
    void playEntrance() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

    // The girl's cheer.
    engine::FinitePtr praise();

    // ---- drag cycle (BreakfastDragCycle.cpp); points are world points ----
    // The items of a station: "item0".. under `panel`, each onto its target; the drop runs `dropped(n)`.
    void setUpStation(Station& station, engine::Timeline* timeline, engine::Node* panel, int items,
                      void (GamePlaySceneBreakfast::*dropped)(int),
                      const std::function<engine::Node*(int n)>& target);
    // True when an armed item lies under the point: it follows the finger from now on.
    bool pickUp(Station& station, engine::Vec2 point);
    void dragItem(Station& station, engine::Vec2 point);
    void letGo(Station& station);
    // The closing step of a drop sequence: the next item (or the machine) is hinted and armed.
    engine::FinitePtr armNext(Station& station, int n);

    // ---- shelf, batter and oven (BreakfastBaking.cpp) ----
    void shelfDropped(int n);
    void batterDropped(int n);
    void tapOven(engine::Vec2 point);

    // ---- knife, cream and stove (BreakfastCream.cpp) ----
    void tapKnife(engine::Vec2 point);
    void creamDropped(int n);
    void tapStove(engine::Vec2 point);

    // ---- toppings (BreakfastDecoration.cpp) ----
    void setUpPicker();
    // The picker's part of touch begin; returns whether the touch is claimed.
    bool touchDecoration(engine::Vec2 point);
    void dragTopping(engine::Vec2 point);
    void releaseTopping();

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
    engine::Node* oven_ = nullptr;
    engine::Node* cutting_ = nullptr;
    engine::Timeline* cuttingTimeline_ = nullptr;
    engine::Node* knife_ = nullptr;
    engine::Node* creamPanel_ = nullptr;
    engine::Timeline* creamTimeline_ = nullptr;
    engine::Node* pot_ = nullptr;
    engine::Node* stove_ = nullptr;
    engine::Node* deco_ = nullptr;
    engine::Timeline* decoTimeline_ = nullptr;
    engine::Node* handPointer_ = nullptr;
    engine::Timeline* handTimeline_ = nullptr;
    engine::Sprite* itemMove_ = nullptr;
    engine::Sprite* applyItem_[3] = {};

    Station shelf_, batter_, cream_;
    ItemPicker picker_;
    PickCarrier topping_;

    // ---- state ----
    bool knifeArmed_ = false;
    int cutCount_ = 0;
};
