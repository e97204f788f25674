#pragma once
// Level 5, the ceremony and the end of the story. One big layout, five stages
// one after the other, each armed by the last step of the one before:
//   dress-up  garments from the picker dragged onto the groom, then the tick,
//   arrival   the groom walks out, the gate of the venue opens, the couple comes,
//   register  the pen rubbed over the book until the writing is in,
//   cake      the knife cuts it, one piece to the bride, one to the groom,
//   rings     the ring dragged onto the bride's finger; the last popup follows.
// The venue wears the four decorations chosen in level 3.
//
// Split by task: creation, entrance, dispatch and the shared steps (this
// class's .cpp), the venue's decorations (WeddingVenue.cpp), the groom's
// dress-up and the arrival (WeddingDressUp.cpp), the register
// (WeddingRegister.cpp), the cake (WeddingCake.cpp), the rings and the end
// (WeddingRings.cpp).

#include <string>

#include "common/Music.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "frame/GameplayFrame.h"
#include "frame/ItemPicker.h"
#include "frame/PickCarrier.h"
#include "levels/kit/Anim.h"

namespace engine {
class ParticleSystem;
class PhysicsWorld;
class Sprite;
class Timeline;
class Touch;
}  // namespace engine

class GamePlaySceneWedding : public engine::Layer {
public:
    // Garment kinds: the category button, the drop area and the picture folder number - 1.
    enum Garment { Suit = 0, Waistcoat = 1, Shoes = 2 };
    static constexpr int kGarmentKinds = 3;
    // Where let-go objects glide back to, in their parents' coordinates.
    static constexpr engine::Vec2 kPenHome{599.18f, 77.2f};
    static constexpr engine::Vec2 kCakeHome[2] = {{429.55f, 284.9f}, {582.28f, 294.83f}};
    static constexpr engine::Vec2 kRingHome{266.81f, 271.73f};
    // The writing is complete once the first line is more opaque than this.
    static constexpr int kWrittenOpacity = 239;
    // The number the last popup is given: its replay plays the wedding again
    // (its next is hidden, so the number after it is never asked for).
    static constexpr int kPopupLevel = 5;

    // A physics scene holding a new level.
    static engine::RefPtr<engine::Scene> createScene();
    // The level in the physics world of its scene.
    static engine::RefPtr<GamePlaySceneWedding> create(engine::PhysicsWorld* world);
    explicit GamePlaySceneWedding(engine::PhysicsWorld* world);

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // The venue picture of a level-3 decoration kind (0 vases, 1 side flower, 2 carpet, 3 curtain,
    // 4 the valance that goes with the curtain) and choice (0-based).
    static std::string venuePicture(int kind, int choice);

    // ---- state, read by tests ----
    GameplayFrame& frame() { return frame_; }
    const ItemPicker& picker() const { return picker_; }
    engine::Node* root() const { return root_; }
    engine::Timeline* rootTimeline() const { return rootTimeline_; }
    bool sceneLocked() const { return frame_.sceneLocked(); }
    bool pencilSoundOn() const { return pencilSoundOn_; }
    bool dressButtonsEnabled(int c) const { return picker_.categoryAvailable(c); }
    bool dressItemsSelectable() const { return picker_.gridOpen; }
    int dressItemIndex() const { return garment_.number(); }
    bool dressDragging() const { return garment_.carrying(); }
    bool tickEnabled() const { return tickEnabled_; }
    bool penEnabled() const { return penEnabled_; }
    bool penDragging() const { return penDragging_; }
    bool knifeEnabled() const { return knifeEnabled_; }
    bool cakeEnabled(int i) const { return cakeEnabled_[i]; }
    bool cakeDragging(int i) const { return cakeDragging_[i]; }
    bool ringEnabled() const { return ringEnabled_; }
    bool ringDragging() const { return ringDragging_; }

private:
    // ---- set-up and dispatch (GamePlaySceneWedding.cpp) ----
    void findNodes();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void playEntrance();

    // ---- the steps the stage sequences share ----
    void playVoice();
    void restartBurst();
    // The completion chime.
    engine::FinitePtr cheer();
    // One of the three happy voice lines.
    engine::FinitePtr voice();
    engine::FinitePtr burst();
    engine::FinitePtr sound(const char* file);
    engine::FinitePtr unlock();
    void setSceneLocked(bool locked) { frame_.setSceneLocked(locked); }
    // A let-go object glides home, touches locked a moment, then its invitation loops again.
    void sendHome(engine::Node* node, engine::Vec2 home, engine::Timeline* timeline, const std::string& loop);

    // ---- the venue (WeddingVenue.cpp) ----
    void dressVenue();

    // ---- dress-up and arrival (WeddingDressUp.cpp); points are world points ----
    void setUpPicker();
    // The tick, step 7 of touch begin (the handler goes on).
    void tapTick(engine::Vec2 point);
    // Category buttons, pages and the pick; false when the handler ends here, unclaimed.
    bool touchDressPicker(engine::Vec2 point);
    void dragGarment(engine::Vec2 point);
    void releaseGarment();
    void applyGarment();
    // The groom at the venue takes on what the groom in the dressing room wears.
    void dressVenueGroom();
    void playArrival();

    // ---- the register (WeddingRegister.cpp) ----
    bool pickUpPen(engine::Vec2 point);
    void writeWithPen(engine::Vec2 point);
    void finishWriting();
    void releasePen();

    // ---- the cake (WeddingCake.cpp) ----
    void tapKnife(engine::Vec2 point);
    bool pickUpCake(engine::Vec2 point);
    void carryCake(engine::Vec2 point);
    void eatCake(int i);
    void releaseCake();

    // ---- the rings and the end (WeddingRings.cpp) ----
    bool pickUpRing(engine::Vec2 point);
    void carryRing(engine::Vec2 point);
    void releaseRing();
    void playClosing();

    Music music_;
    GameplayFrame frame_;
    engine::PhysicsWorld* world_ = nullptr;

    // ---- nodes and timelines (owned by the tree) ----
    engine::Node* root_ = nullptr;
    engine::Timeline* rootTimeline_ = nullptr;
    engine::Timeline* spareRootTimeline_ = nullptr;

    engine::Node* pen_ = nullptr;
    engine::Node* book_ = nullptr;
    engine::Node* text_[3] = {};
    engine::Node* knife_ = nullptr;
    engine::Node* cakeItem_[2] = {};
    engine::Node* cakeDummy_[2] = {};

    engine::Node* dressUp_ = nullptr;
    engine::Timeline* dressUpTimeline_ = nullptr;
    engine::Node* backBg_ = nullptr;
    engine::Timeline* backTimeline_ = nullptr;
    engine::Node* handPointer_ = nullptr;
    engine::Timeline* handTimeline_ = nullptr;
    engine::Node* boy_ = nullptr;
    engine::Timeline* boyIdle_ = nullptr;
    engine::Timeline* boyAction_ = nullptr;
    // The groom's main sprite per garment kind (coat, waistcoat, right shoe).
    engine::Sprite* garmentSprite_[kGarmentKinds] = {};
    engine::Sprite* leftShoe_ = nullptr;
    // The eight limbs a suit dresses, with the file each takes from the suit's folder.
    struct Limb {
        engine::Sprite* sprite = nullptr;
        const char* file = "";
    };
    Limb limbs_[8];
    engine::Node* tick_ = nullptr;
    engine::Sprite* itemMove_ = nullptr;
    engine::Node* applyItem_[kGarmentKinds] = {};

    engine::Node* venue_ = nullptr;
    engine::Timeline* venueTimeline_ = nullptr;
    engine::Node* venueBoy_ = nullptr;
    engine::Timeline* venueBoyIdle_ = nullptr;
    engine::Timeline* venueBoyAction_ = nullptr;
    engine::Node* venueGirl_ = nullptr;
    engine::Timeline* venueGirlIdle_ = nullptr;
    engine::Timeline* venueGirlAction_ = nullptr;
    engine::Timeline* birdTimeline_ = nullptr;
    engine::Sprite* vases_[4] = {};
    engine::Sprite* sideFlower_ = nullptr;
    engine::Sprite* carpet_ = nullptr;
    engine::Sprite* curtain_ = nullptr;
    engine::Sprite* valance_ = nullptr;

    engine::Node* ringBg_ = nullptr;
    engine::Timeline* ringTimeline_ = nullptr;
    engine::Node* ring_ = nullptr;
    engine::Node* ringDummy_ = nullptr;

    ItemPicker picker_;
    PickCarrier garment_;

    // ---- state ----
    bool pencilSoundOn_ = false;
    bool tickEnabled_ = false;
    bool penEnabled_ = false;
    bool penDragging_ = false;
    bool knifeEnabled_ = false;
    bool cakeEnabled_[2] = {};
    bool cakeDragging_[2] = {};
    int cakeIndex_ = 0;
    bool ringEnabled_ = false;
    bool ringDragging_ = false;
};
