#pragma once
// Level 3, decorating the wedding venue while a girl watches. Five step
// buttons lead the way, the next one pulsing: open the guest book and turn its
// page; drag three flowers into their basket (the vases appear); drag two
// music stands onto the stage; drag the plate onto the table and tap eight
// petals onto it; then choose vases, side flowers, carpet and curtains from
// the paged picker and drag each onto its place. The four choices are kept
// for the wedding ("MakeUpThing0".."3"); the done button ends the level.
//
// The level never locks its touches: every task is armed on its own, and the
// delayed chain a task starts arms the next. The code is split by task:
// set-up and the order of touch checks (this class's .cpp), entrance and shared steps,
// book and flowers, music stands, plate and petals, decoration picker.

#include <functional>
#include <string>

#include "engine/actions/Action.h"
#include "frame/ItemPicker.h"
#include "levels/kit/DragTask.h"
#include "levels/kit/LevelScene.h"
#include "levels/kit/TapTask.h"

namespace engine {
class Sprite;
class Timeline;
}  // namespace engine

class GamePlaySceneDecoration : public LevelScene {
public:
    static engine::RefPtr<engine::Scene> createScene();
    GamePlaySceneDecoration();

    ItemPicker& picker() { return picker_; }
    engine::Timeline* venueTimeline() const { return venueTimeline_; }

    // ---- state, read by tests ----
    bool stepButtonArmed(int i) const { return stepTaps_[i].armed(); }
    bool closeBookArmed() const { return closeBookTap_.armed(); }
    bool pageArmed() const { return pageTap_.armed(); }
    bool flowerArmed(int b) const { return flowers_[b].armed(); }
    bool flowerDragging(int b) const { return flowers_[b].held(); }
    bool music1Armed() const { return things_[0].task.armed(); }
    bool music2Armed() const { return things_[1].task.armed(); }
    bool plateArmed() const { return things_[2].task.armed(); }
    bool petalArmed(int k) const { return petalTaps_[k].armed(); }
    // The picked decoration waits to be dragged (shown) and is dragged.
    bool itemShown() const { return item_.armed(); }
    bool itemDragging() const { return item_.held(); }
    int pickedItem() const { return pickedItem_; }
    int pickedCategory() const { return pickedCategory_; }
    bool categoryPending(int c) const { return categoryPending_[c]; }
    bool doneArmed() const { return doneTap_.armed(); }

private:
    static constexpr int kPetals = 8;

    // One of the three things dragged onto a place (music stands 1 and 2, the plate).
    struct DragThing {
        DragTask task;
        double pickFrame = 0;
        engine::Vec2 hintPoint;
        const char* hintAnimation = "";
        const char* moveAnimation = "";
        bool isPlate = false;
        std::function<void()> closingStep;
    };

    // ---- set-up and the order of touch checks (GamePlaySceneDecoration.cpp) ----
    void build() override;
    void findNodes();
    void setUpPicker();
    void listTasks();
    void onStage() override;
    void playEntrance() override;

    // ---- entrance and shared steps (DecorationEntrance.cpp) ----
    void girlIdle();
    // The girl goes to a place and size (the next move replaces one under way).
    void moveGirl(float scale, double scaleSec, engine::Vec2 to);
    void pulse(engine::Node* node);
    // The step button i pulses and answers.
    engine::FinitePtr offerStep(int i);
    void pointAt(engine::Vec2 point);
    void hideHint();
    // What every step button tap does first: hush, click, stop the pulse.
    void tapStepButton(int i);

    // ---- book and flowers (DecorationBook.cpp) ----
    void setUpBook();
    void openBook();
    void closeBook();
    void takePage();
    void openFlowers();
    void setUpFlowers();
    void flowerPlaced(int b);

    // ---- music stands, plate and petals (DecorationStage.cpp) ----
    void setUpStage();
    void bringStands();
    void bringPlate();
    void setUpDragThings();
    void pickThing(const DragThing& thing);
    // Thing t reached its place: it moves in, and the next task is offered.
    void placeThing(int t);
    void layPetal(int k);

    // ---- decoration picker and level end (DecorationPicker.cpp) ----
    void setUpPickerTasks();
    void openPicker();
    // Each returns true when the touch-begin handler ends there.
    bool openCategory(engine::Vec2 worldPoint);
    bool turnPage(engine::Vec2 worldPoint);
    void pickDecoration(engine::Vec2 point, engine::Vec2 worldPoint);
    // The dragged decoration reached its place: it flies there and is put up.
    void placeDecoration();
    // The decoration of the last drop is put up where it landed (at once if the child picks again first).
    void landDecoration();
    void applyDecoration(int c, int n);
    // A decoration let go anywhere else flies off.
    void dropDecoration();
    void pressDone();

    ItemPicker picker_;

    // ---- nodes (owned by the tree) ----
    engine::Timeline* venueTimeline_ = nullptr;
    engine::Node* girl_ = nullptr;
    engine::Timeline* girlTimeline_ = nullptr;
    engine::RefPtr<engine::Action> girlMove_;
    engine::Node* bird_ = nullptr;
    engine::Timeline* birdTimeline_ = nullptr;
    engine::Sprite* hand_ = nullptr;

    engine::Node* bg4_ = nullptr;
    engine::Sprite* vases_[4] = {};
    engine::Node* gridBtn_[5] = {};
    engine::Node* table_ = nullptr;
    engine::Node* bookSplash_ = nullptr;
    engine::Node* closeBook_ = nullptr;
    engine::Node* book1_ = nullptr;
    engine::Node* page1_ = nullptr;
    engine::Node* flowerSplash_ = nullptr;
    engine::Node* flowerMain_ = nullptr;
    engine::Node* flowerShadow_ = nullptr;
    engine::Node* flowerBtn_[3] = {};
    engine::Node* gates_[3] = {};
    engine::Node* music1_ = nullptr;
    engine::Node* music2_ = nullptr;
    engine::Node* mdummy_ = nullptr;
    engine::Node* plateSplash_ = nullptr;
    engine::Node* plateBtn_ = nullptr;
    engine::Node* petalsBtn_ = nullptr;
    engine::Node* plate_ = nullptr;
    engine::Node* petals_[8] = {};
    engine::Sprite* selecItem_ = nullptr;
    engine::Node* handP_[4] = {};
    engine::Node* rubDum_[4] = {};
    engine::Node* grid_ = nullptr;
    engine::Node* doneBtn_ = nullptr;
    // The nodes that show a chosen decoration: vase, side flowers, carpet, curtains.
    engine::Sprite* vase3_ = nullptr;
    engine::Sprite* sideFlower_ = nullptr;
    engine::Sprite* sideFlower1_ = nullptr;
    engine::Sprite* downCarpet_ = nullptr;
    engine::Sprite* curtain1_ = nullptr;
    engine::Sprite* curtain2_ = nullptr;

    // ---- tasks ----
    TapTask stepTaps_[5];
    TapTask closeBookTap_, pageTap_;
    DragTask flowers_[3];
    DragThing things_[3];
    TapTask petalTaps_[kPetals];
    // The decoration picked last, dragged to its place.
    DragTask item_;
    TapTask doneTap_;

    // ---- state ----
    double flowerFrames_[3] = {210, 360, 470};
    int pickedItem_ = 0;
    int pickedCategory_ = 0;
    bool categoryPending_[4] = {true, true, true, true};
    // The last drop, still flying to its place: what was dropped, not what is picked next.
    struct Flight {
        bool pending = false;
        int category = 0, item = 0;
    } flight_;
    // Done was pressed: the picker and the done button take no more touches.
    bool levelDone_ = false;
    engine::Vec2 dropPoints_[4] = {{295, 400}, {131, 160}, {471, 190}, {470, 300}};
};
