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

#include "common/Music.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "frame/GameplayFrame.h"

namespace engine {
class ParticleSystem;
class Sprite;
class Timeline;
class Touch;
}  // namespace engine

class GamePlaySceneShopping : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<GamePlaySceneShopping> create();
    GamePlaySceneShopping();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    GameplayFrame& frame() { return frame_; }
    engine::Timeline* rootTimeline() const { return rootTimeline_; }

    // ---- state, read by tests ----
    int measureIndex() const { return measureIndex_; }
    bool tapeArmed(int i) const { return tapeArmed_[i]; }
    bool tapeDragging(int i) const { return tapeDragging_[i]; }
    bool chalkArmed(int k) const { return chalkArmed_[k]; }
    bool scissorArmed(int k) const { return scissorArmed_[k]; }
    bool machineArmed() const { return machineArmed_; }
    bool stitchArmed() const { return stitchArmed_; }
    bool showerArmed() const { return showerArmed_; }
    bool ironArmed() const { return ironArmed_; }
    bool tickArmed() const { return tickArmed_; }
    bool shoesArmed() const { return shoesArmed_; }
    bool earRingsArmed() const { return earRingsArmed_; }
    bool neckLaceArmed() const { return neckLaceArmed_; }
    bool cardArmed() const { return cardArmed_; }
    bool atmArmed() const { return atmArmed_; }
    bool workSoundOn() const { return workSoundOn_; }

private:
    // One of the three tasks that fill the bar while a tool moves over an area.
    struct WorkDrag {
        const char* name;
        engine::Node* tool = nullptr;
        engine::Node* area = nullptr;
        const char* sound;
        engine::ParticleSystem* particle = nullptr;  // restarted while working (none for sewing)
        engine::Node* fading = nullptr;
        int stepPerMove;
        uint8_t endOpacity;
        engine::Vec2 rest, exit;
        bool* armed;
        bool* dragging;
    };
    // One of shoes, earrings, necklace.
    struct Accessory {
        engine::Node* loose = nullptr;
        engine::Node* handHeld = nullptr;
        bool* armed;
        bool* dragging;
    };

    // ---- set-up and dispatch (GamePlaySceneShopping.cpp) ----
    void findNodes();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    // A move back to the rest point, a 0.2 s wait, then `then` (all on `node`).
    void sendBack(engine::Node* node, engine::Vec2 rest, std::function<void()> then);

    // ---- entrance and shared steps (ShoppingEntrance.cpp) ----
    void playEntrance();
    void girlTalk();
    void keeperTalk();
    void girlIdle();
    void cheer();
    void randomExpression();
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
    bool grabTape(engine::Vec2 point);
    void dragTape(engine::Vec2 point);
    void releaseTape();
    void measurementDone(int i);

    // ---- chalk and scissors (ShoppingStrokes.cpp) ----
    void touchStrokes(engine::Vec2 point);
    void startStroke(int stroke);

    // ---- machine, sewing, washing, ironing (ShoppingWork.cpp) ----
    void setUpWorkDrags();
    void tapMachine(engine::Vec2 point);
    void pickUpTools(engine::Vec2 point);
    void dragWork(engine::Vec2 point);
    void completeWork(WorkDrag& work);
    void releaseWork();
    engine::FinitePtr workCompletionSteps(const WorkDrag& work);

    // ---- colour grid (ShoppingColours.cpp) ----
    void touchSwatches(engine::Vec2 point, engine::Vec2 worldPoint);
    void pressTick(engine::Vec2 point);

    // ---- shoes, earrings, necklace (ShoppingAccessories.cpp) ----
    void setUpAccessories();
    void takeAccessories(engine::Vec2 point);
    void dragAccessories(engine::Vec2 point);
    void releaseAccessories();
    engine::FinitePtr dropSequence(int item);

    // ---- payment (ShoppingPayment.cpp) ----
    void takeCard(engine::Vec2 point);
    void dragCard(engine::Vec2 point);
    void releaseCard();
    void tapAtm(engine::Vec2 point);

    Music music_;
    GameplayFrame frame_;

    // ---- nodes (owned by the tree) ----
    engine::Node* root_ = nullptr;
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
    engine::ParticleSystem* burst_ = nullptr;
    engine::Sprite* hand_ = nullptr;

    engine::Node* tape_[3] = {};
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
    engine::Node* card_ = nullptr;
    engine::Node* dummyAtm_ = nullptr;
    engine::Node* money_ = nullptr;

    WorkDrag work_[3] = {};
    Accessory accessories_[3] = {};

    // ---- state ----
    int measureIndex_ = 0;
    bool tapeArmed_[3] = {};
    bool tapeDragging_[3] = {};
    engine::Vec2 tapeHome_[3];
    engine::Vec2 tapeHintPoint_[3];
    bool chalkArmed_[4] = {};
    bool scissorArmed_[4] = {};
    bool machineArmed_ = false;
    bool stitchArmed_ = false, stitchDragging_ = false;
    bool showerArmed_ = false, showerDragging_ = false;
    bool ironArmed_ = false, ironDragging_ = false;
    bool tickArmed_ = false;
    // The tick confirmed the colour: the swatches, sliding away, answer no more.
    bool colourConfirmed_ = false;
    bool shoesArmed_ = false, shoesDragging_ = false;
    bool earRingsArmed_ = false, earRingsDragging_ = false;
    bool neckLaceArmed_ = false, neckLaceDragging_ = false;
    bool cardArmed_ = false, cardDragging_ = false;
    bool atmArmed_ = false;
    bool workSoundOn_ = false;
};
