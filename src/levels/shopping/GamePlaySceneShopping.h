#pragma once
// Level 1, the tailor shop. A girl comes in with a dress; the player measures
// her with the tape, marks and cuts the cloth with chalk and scissors, sews it
// on the machine, washes and irons it, chooses its colour, takes shoes,
// earrings and a necklace from the shopkeeper's hand and pays with a card.
// One long chain of phases: each arms a flag that makes one thing touchable,
// and the sequence it starts arms the next. Then the level-complete popup.
//
// The code is split by task: entrance and dispatch (this class's .cpp and
// ShoppingEntrance.cpp), tape, chalk and scissors, work drags, colour grid,
// accessories, payment.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levels/kit/DragTask.h"
#include "levels/kit/LevelScene.h"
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
    bool chalkArmed(int k) const { return chalkArmed_[k]; }
    bool scissorArmed(int k) const { return scissorArmed_[k]; }
    bool machineArmed() const { return machineArmed_; }
    bool stitchArmed() const { return work_[Sewing].task.armed(); }
    bool showerArmed() const { return work_[Washing].task.armed(); }
    bool ironArmed() const { return work_[Ironing].task.armed(); }
    bool tickArmed() const { return tickArmed_; }
    bool shoesArmed() const { return accessories_[Shoes].task.armed(); }
    bool earRingsArmed() const { return accessories_[EarRings].task.armed(); }
    bool neckLaceArmed() const { return accessories_[NeckLace].task.armed(); }
    bool cardArmed() const { return card_.armed(); }
    bool atmArmed() const { return atmArmed_; }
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

    // ---- set-up and dispatch (GamePlaySceneShopping.cpp) ----
    void build() override;
    void findNodes();
    void framed() override;
    void beforeStage() override;
    void playEntrance() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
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
    bool grabTape(engine::Vec2 point);
    void dragTape(engine::Vec2 point);
    // The tape lies on the girl: measurement i is taken.
    void measure(int i);
    void measurementDone(int i);

    // ---- chalk and scissors (ShoppingStrokes.cpp) ----
    void touchStrokes(engine::Vec2 point);
    void startStroke(int stroke);

    // ---- machine, sewing, washing, ironing (ShoppingWork.cpp) ----
    void setUpWorkDrags();
    void tapMachine(engine::Vec2 point);
    void pickUpTools(engine::Vec2 point);
    void dragWork(engine::Vec2 point);
    void completeWork(Work w);
    // A tool let go before its work is done goes back beside its area.
    void returnTool(Work w);
    engine::FinitePtr workCompletionSteps(Work w);

    // ---- colour grid (ShoppingColours.cpp) ----
    void touchSwatches(engine::Vec2 point, engine::Vec2 worldPoint);
    void pressTick(engine::Vec2 point);

    // ---- shoes, earrings, necklace (ShoppingAccessories.cpp) ----
    void setUpAccessories();
    void takeAccessories(engine::Vec2 point);
    void dragAccessories(engine::Vec2 point);
    engine::FinitePtr dropSequence(int item);

    // ---- payment (ShoppingPayment.cpp) ----
    void setUpCard();
    void takeCard(engine::Vec2 point);
    void dragCard(engine::Vec2 point);
    // The card is in the machine: it reads it, and the machine waits to be tapped.
    void payByCard();
    void tapAtm(engine::Vec2 point);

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
    engine::Node* swatches_[6] = {};
    engine::Sprite* selecCloth_ = nullptr;
    engine::Sprite* clothHead_ = nullptr;
    engine::Node* tickBtn_ = nullptr;
    engine::Node* dummyTable_ = nullptr;
    engine::Node* dummyAtm_ = nullptr;
    engine::Node* money_ = nullptr;

    DragTask tapes_[3];
    WorkDrag work_[3] = {};
    Accessory accessories_[3] = {};
    DragTask card_;

    // ---- state ----
    int measureIndex_ = 0;
    engine::Vec2 tapeHintPoint_[3];
    bool chalkArmed_[4] = {};
    bool scissorArmed_[4] = {};
    bool machineArmed_ = false;
    bool tickArmed_ = false;
    // The tick confirmed the colour: the swatches, sliding away, answer no more.
    bool colourConfirmed_ = false;
    bool atmArmed_ = false;
    bool workSoundOn_ = false;
};
