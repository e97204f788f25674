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
// Split by task: creation, entrance, dispatch and the shared steps (this
// class's .cpp), the drag cycle of the item stations (BreakfastDragCycle.cpp),
// shelf, batter and oven (BreakfastBaking.cpp), knife, cream and stove
// (BreakfastCream.cpp), toppings (BreakfastDecoration.cpp).

#include <string>
#include <vector>

#include "common/Music.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "frame/GameplayFrame.h"
#include "frame/ItemPicker.h"
#include "frame/PickCarrier.h"
#include "frame/TimelineSteps.h"

namespace engine {
class ParticleSystem;
class PhysicsWorld;
class Sprite;
class Timeline;
class Touch;
}  // namespace engine

class GamePlaySceneBreakfast : public engine::Layer {
public:
    // A physics scene holding a new level.
    static engine::RefPtr<engine::Scene> createScene();
    // The level in the physics world of its scene.
    static engine::RefPtr<GamePlaySceneBreakfast> create(engine::PhysicsWorld* world);
    explicit GamePlaySceneBreakfast(engine::PhysicsWorld* world);

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // ---- state, read by tests ----
    GameplayFrame& frame() { return frame_; }
    const ItemPicker& picker() const { return picker_; }
    bool sceneLocked() const { return frame_.sceneLocked(); }
    bool shelfArmed(int i) const { return shelfArmed_[i]; }
    bool shelfDragging(int i) const { return shelfDragging_[i]; }
    bool batterArmed(int k) const { return batterArmed_[k]; }
    bool batterDragging(int k) const { return batterDragging_[k]; }
    engine::Vec2 batterHome(int k) const { return batterHome_[k]; }
    bool knifeArmed() const { return knifeArmed_; }
    int cutCount() const { return cutCount_; }
    bool creamArmed(int l) const { return creamArmed_[l]; }
    bool creamDragging(int l) const { return creamDragging_[l]; }
    bool toppingDragging() const { return topping_.carrying(); }
    int pickedItem() const { return topping_.number(); }

private:
    // A panel whose items are dragged onto their targets one after the other.
    // The flags are the scene's own (shelfArmed_, ...); armed has one more
    // entry than there are items when the panel ends with a tapped machine.
    struct Station {
        engine::Timeline* timeline = nullptr;
        std::vector<engine::Node*> items;
        std::vector<engine::Node*> targets;  // per item
        bool* armed = nullptr;
        bool* dragging = nullptr;
        engine::Vec2* home = nullptr;
        int* index = nullptr;
        // The drop sequence of item n.
        void (GamePlaySceneBreakfast::*dropped)(int n) = nullptr;
    };

    // ---- set-up and dispatch (GamePlaySceneBreakfast.cpp) ----
    void findNodes();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void playEntrance();

    // ---- the steps the station sequences share ----
    engine::FinitePtr reward();
    engine::FinitePtr praise();
    engine::FinitePtr voice();
    engine::FinitePtr hush();
    engine::FinitePtr sound(const char* file, bool loop = false);
    engine::FinitePtr unlock();
    void setSceneLocked(bool locked) { frame_.setSceneLocked(locked); }

    // ---- drag cycle (BreakfastDragCycle.cpp); points are world points ----
    // True when an armed item lies under the point: it follows the finger from now on.
    bool pickUp(Station& station, engine::Vec2 point);
    void dragItem(Station& station, engine::Vec2 point);
    // A released item goes home, touches locked a moment, and shows its hint again.
    void returnItem(Station& station);
    // The closing step of a drop sequence: the next item is hinted and armed.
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

    Music music_;
    GameplayFrame frame_;
    engine::PhysicsWorld* world_ = nullptr;

    // ---- nodes and timelines (owned by the tree) ----
    engine::Node* root_ = nullptr;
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
    engine::ParticleSystem* burst_ = nullptr;

    Station shelf_, batter_, cream_;
    ItemPicker picker_;
    PickCarrier topping_;

    // ---- state ----
    bool shelfArmed_[4] = {};
    bool shelfDragging_[4] = {};
    int shelfIndex_ = 0;
    engine::Vec2 shelfHome_[4];
    bool batterArmed_[6] = {};  // 5: the oven
    bool batterDragging_[5] = {};
    int batterIndex_ = 0;
    engine::Vec2 batterHome_[6];
    bool knifeArmed_ = false;
    int cutCount_ = 0;
    bool creamArmed_[4] = {};  // 3: the stove
    bool creamDragging_[3] = {};
    int creamIndex_ = 0;
    engine::Vec2 creamHome_[4];
};
