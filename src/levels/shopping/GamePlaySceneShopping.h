#pragma once
// Level 1, the tailor shop. A girl comes in with a dress; the player measures
// her with the tape, marks and cuts the cloth with chalk and scissors, sews it
// on the machine, washes and irons it, chooses its colour, takes shoes,
// earrings and a necklace from the shopkeeper's hand and pays with a card.
// One long chain of phases: each arms the task that makes one thing
// touchable, and the sequence it starts arms the next. Then the
// level-complete popup.
//
// The code is split by task: entrance and the order of touch checks (this class's .cpp and
// ShoppingEntrance.cpp), tape, chalk and scissors, work drags, colour grid,
// accessories, payment.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levels/kit/DragTask.h"
#include "levels/kit/LevelScene.h"
#include "levels/kit/TapTask.h"
#include "levels/shopping/ShoppingTimings.h"

namespace engine {
class ParticleSystem;
class Sprite;
class Timeline;
}  // namespace engine

class GamePlaySceneShopping : public LevelScene {
public:
    static engine::RefPtr<engine::Scene> createScene();
    GamePlaySceneShopping();

    engine::Timeline* rootTimeline() const { return rootTimeline_; }

    // ---- state, read by tests ----
    int measureIndex() const { return measureIndex_; }
    bool tapeArmed(int i) const { return tapes_[i].armed(); }
    bool tapeDragging(int i) const { return tapes_[i].held(); }
    bool chalkArmed(int k) const { return chalkTaps_[k].armed(); }
    bool scissorArmed(int k) const { return scissorTaps_[k].armed(); }
    bool machineArmed() const { return machineTap_.armed(); }
    bool stitchArmed() const { return work_[Sewing].task.armed(); }
    bool showerArmed() const { return work_[Washing].task.armed(); }
    bool ironArmed() const { return work_[Ironing].task.armed(); }
    bool tickArmed() const { return tickTap_.armed(); }
    bool shoesArmed() const { return accessories_[Shoes].task.armed(); }
    bool earRingsArmed() const { return accessories_[EarRings].task.armed(); }
    bool neckLaceArmed() const { return accessories_[NeckLace].task.armed(); }
    bool cardArmed() const { return card_.armed(); }
    bool atmArmed() const { return atmTap_.armed(); }
    bool workSoundOn() const { return workSoundOn_; }

private:
    enum Work { Sewing, Washing, Ironing };
    enum Item { Shoes, EarRings, NeckLace };

    // One of the three tasks that fill the bar while a tool is rubbed over an area.
    struct WorkDrag {
        DragTask task;  // the tool over its area
        const char* sound;
        engine::ParticleSystem* particle = nullptr;  // restarted while working (none for sewing)
        engine::Node* fading = nullptr;
        int stepPerMove;
        uint8_t endOpacity;
        engine::Vec2 exit;
    };
    // One of shoes, earrings, necklace: the loose one is dragged, the copy in his hand hides meanwhile.
    struct Accessory {
        DragTask task;
        engine::Node* handHeld = nullptr;
    };

    // ---- set-up and the order of touch checks (GamePlaySceneShopping.cpp) ----
    void build() override;
    void findNodes();
    void listTasks();
    void framed() override;
    void beforeStage() override;
    void playEntrance() override;
    // The way everything let go in this level comes back: it glides to `home`,
    // rests, and then `then` runs (touches are gated meanwhile by the caller).
    void sendBack(engine::Node* node, engine::Vec2 home, std::function<void()> then);

    // ---- entrance and shared steps (ShoppingEntrance.cpp) ----
    void girlTalk();
    void keeperTalk();
    void girlIdle();
    // The girl and the shopkeeper talk together.
    engine::FinitePtr talk();
    engine::FinitePtr idle();
    void popupIn(int k);
    void popupOut();
    void showHint(engine::Vec2 point);
    // Moves the hint hand without showing it.
    void placeHint(engine::Vec2 point);
    void hideHint();
    // The hint hand shows the gesture: it presses at `from`, carries the thing
    // to `to` and comes back (a drag), or rubs to and fro over `area` after
    // carrying the thing there (a rub; from == area when it is already held).
    void showDragHint(engine::Vec2 from, engine::Vec2 to);
    void showRubHint(engine::Vec2 from, engine::Vec2 area);
    // The next accessory waits in the shopkeeper's hand.
    void showAccessoryHint();
    // The shopkeeper's hand-over dialogue: two bubbles, each with a line of his and a voice of hers.
    std::vector<engine::FinitePtr> handOverDialogue(const char* bring, double pauseFrame, const char* ani1,
                                                    const char* ani2);

    // ---- tape (ShoppingTape.cpp) ----
    void startMeasuring();
    void setUpTapes();
    void grabTape(int i);
    // The tape lies on the girl: measurement i is taken.
    void measure(int i);
    void measurementDone(int i);

    // ---- chalk and scissors (ShoppingStrokes.cpp) ----
    void setUpStrokes();
    // In the order they are armed, which is also the order touch begin asks them.
    void listStrokes();
    void startStroke(int stroke);

    // ---- machine, sewing, washing, ironing (ShoppingWork.cpp) ----
    void setUpWorkDrags();
    void tapMachine();
    void pickUpTool(Work w);
    // The tool moves over its area: the bar fills, the cloth changes, and a full bar completes the work.
    void work(Work w);
    void completeWork(Work w);
    // A tool let go before its work is done goes back beside its area.
    void returnTool(Work w);
    engine::FinitePtr workCompletionSteps(Work w);

    // ---- colour grid (ShoppingColours.cpp) ----
    void setUpColours();
    void chooseColour(int i);
    void pressTick();

    // ---- shoes, earrings, necklace (ShoppingAccessories.cpp) ----
    void setUpAccessories();
    engine::FinitePtr dropSequence(int item);

    // ---- payment (ShoppingPayment.cpp) ----
    void setUpCard();
    // The card is in the machine: it reads it, and the machine waits to be tapped.
    void payByCard();
    void tapAtm();

    // ---- nodes (owned by the tree) ----
    engine::RefPtr<engine::Node> rootHold_;  // the layout root until it enters the stage
    engine::Timeline* rootTimeline_ = nullptr;
    engine::Node* girl_ = nullptr;
    engine::Timeline* girlTimeline_ = nullptr;
    engine::Node* shopkeeper_ = nullptr;
    engine::Timeline* keeperTimeline_ = nullptr;
    engine::Timeline* keeperBreathing_ = nullptr;
    engine::Timeline* keeper0Timeline_ = nullptr;
    engine::Node* popUp_ = nullptr;
    engine::Timeline* popupTimeline_ = nullptr;
    engine::Sprite* popupText_ = nullptr;
    engine::Node* machine_ = nullptr;
    engine::Timeline* machineTimeline_ = nullptr;
    engine::Sprite* hand_ = nullptr;

    engine::Node* dummyGirl_ = nullptr;
    engine::Node* chalk_ = nullptr;
    engine::Node* scissor_ = nullptr;
    engine::Node* clothStitch_ = nullptr;
    engine::Node* stitch_ = nullptr;
    engine::Node* dummyMachine_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* bar1_ = nullptr;
    engine::Node* shower_ = nullptr;
    engine::ParticleSystem* showerParticle_ = nullptr;
    engine::Node* dummyShower_ = nullptr;
    engine::Node* iron_ = nullptr;
    engine::ParticleSystem* steamParticle_ = nullptr;
    engine::Node* silvit_ = nullptr;
    engine::Node* grid_ = nullptr;
    engine::Sprite* selecCloth_ = nullptr;
    engine::Sprite* clothHead_ = nullptr;
    engine::Node* tickBtn_ = nullptr;
    engine::Node* dummyTable_ = nullptr;
    engine::Node* dummyAtm_ = nullptr;
    engine::Node* money_ = nullptr;

    // ---- tasks ----
    DragTask tapes_[3];
    TapTask chalkTaps_[4], scissorTaps_[4];
    TapTask machineTap_;
    WorkDrag work_[3] = {};
    // Each answers every tap from the grid's coming until the tick confirms the colour.
    TapTask swatchTaps_[6];
    TapTask tickTap_;
    Accessory accessories_[3] = {};
    DragTask card_;
    TapTask atmTap_;

    // ---- state ----
    int measureIndex_ = 0;
    engine::Vec2 tapeHintPoint_[3];
    bool workSoundOn_ = false;
};
