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
// Split by task: creation, entrance and the order of touch checks (this class's .cpp), the
// venue's decorations (WeddingVenue.cpp), the groom's dress-up and the
// arrival (WeddingDressUp.cpp), the register
// (WeddingRegister.cpp), the cake (WeddingCake.cpp), the rings and the end
// (WeddingRings.cpp).

#include <string>

#include "levels/kit/Anim.h"
#include "levels/kit/DragTask.h"
#include "levels/kit/LevelScene.h"
#include "levels/kit/PickCarrier.h"
#include "levels/kit/TapTask.h"

namespace engine {
class Sprite;
class Timeline;
}  // namespace engine

class GamePlaySceneWedding : public LevelScene {
public:
    // Garment kinds: the category button, the drop area and the picture folder number - 1.
    enum Garment { Suit = 0, Waistcoat = 1, Shoes = 2 };
    static constexpr int kGarmentKinds = 3;
    // Where let-go objects glide back to, in their parents' coordinates (each
    // glides home and invites again, touches locked meanwhile).
    static constexpr engine::Vec2 kPenHome{599.18f, 77.2f};
    static constexpr engine::Vec2 kCakeHome[2] = {{429.55f, 284.9f}, {582.28f, 294.83f}};
    static constexpr engine::Vec2 kRingHome{266.81f, 271.73f};
    // The writing is complete once the first line is more opaque than this.
    static constexpr int kWrittenOpacity = 239;

    // A physics scene holding a new level.
    static engine::RefPtr<engine::Scene> createScene();
    GamePlaySceneWedding();

    // The venue picture of a level-3 decoration kind (0 vases, 1 side flower, 2 carpet, 3 curtain,
    // 4 the valance that goes with the curtain) and choice (0-based).
    static std::string venuePicture(int kind, int choice);

    // ---- state, read by tests ----
    const ItemPicker& picker() const { return garment_.picker(); }
    engine::Node* root() const { return root_; }
    engine::Timeline* rootTimeline() const { return rootTimeline_; }
    bool pencilSoundOn() const { return pencilSoundOn_; }
    bool dressButtonArmed(int c) const { return garment_.picker().categoryArmed(c); }
    bool dressItemsSelectable() const { return garment_.picker().gridOpen; }
    int dressItemIndex() const { return garment_.number(); }
    bool dressDragging() const { return garment_.carrying(); }
    bool tickArmed() const { return tickTap_.armed(); }
    bool penArmed() const { return pen_.armed(); }
    bool penDragging() const { return pen_.held(); }
    bool knifeArmed() const { return knifeTap_.armed(); }
    bool cakeArmed(int i) const { return cake_[i].armed(); }
    bool cakeDragging(int i) const { return cake_[i].held(); }
    bool ringArmed() const { return ring_.armed(); }
    bool ringDragging() const { return ring_.held(); }

private:
    // ---- set-up, entrance and the order of touch checks (GamePlaySceneWedding.cpp) ----
    void build() override;
    void findNodes();
    void listTasks();
    void playEntrance() override;
    // The pencil falls silent first.
    void touchEnding() override;

    // ---- the venue (WeddingVenue.cpp) ----
    void dressVenue();

    // ---- dress-up and arrival (WeddingDressUp.cpp); points are world points ----
    void setUpPicker();
    // The tick ends the dress-up.
    void tapTick();
    void applyGarment();
    // The groom at the venue takes on what the groom in the dressing room wears.
    void dressVenueGroom();
    void playArrival();

    // ---- the register (WeddingRegister.cpp) ----
    void setUpPen(engine::Node* pen);
    // The pen moves over the book: the writing comes in a little, and once it is in the register is signed.
    void writeWithPen();
    void finishWriting();

    // ---- the cake (WeddingCake.cpp) ----
    void setUpCake();
    void tapKnife();
    // Piece i reaches its mouth.
    void eatCake(int i);

    // ---- the rings and the end (WeddingRings.cpp) ----
    void setUpRing(engine::Node* ring, engine::Node* ringDummy);
    // The ring is on: the close-up fades, the last popup opens.
    void putOnRing();

    // ---- nodes and timelines (owned by the tree) ----
    engine::Timeline* rootTimeline_ = nullptr;
    engine::Timeline* spareRootTimeline_ = nullptr;

    engine::Node* book_ = nullptr;
    engine::Node* text_[3] = {};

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
    engine::Node* tickBtn_ = nullptr;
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

    // ---- tasks ----
    TapTask tickTap_;
    PickCarrier garment_;
    DragTask pen_;
    TapTask knifeTap_;
    DragTask cake_[2], ring_;

    // ---- state ----
    bool pencilSoundOn_ = false;
};
