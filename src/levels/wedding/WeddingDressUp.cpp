// The groom's dress-up: a category button opens the picker on suits,
// waistcoats or shoes; a garment picked from it follows the finger and,
// dropped on its place on the groom, is put on with a cheer. Let go anywhere
// else it is gone. After the first garment the tick ends the dress-up and the
// walk to the ceremony begins.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/Sprite.h"
#include "levels/wedding/GamePlaySceneWedding.h"
#include "levels/wedding/WeddingTimings.h"

using namespace engine;
using namespace engine::actions;

namespace {
std::string numbered(const char* name, int n) { return name + std::to_string(n); }

// Every sprite a garment dresses, under "MainBone": the same in both grooms.
constexpr const char* kDressedParts[] = {
    "BodyBone/coatupper",
    "BodyBone/node",
    "RightlegBone1/RightlegBone2/RightShoes",
    "leftlegBone1/leftlegBone2/leftShoes",
    "BodyBone/RightArmBone1/RightArmBone2/RightArm2",
    "BodyBone/RightArmBone1/RightArm1",
    "BodyBone/leftArmBone1/leftArmBone2/leftArm2",
    "BodyBone/leftArmBone1/leftArm1",
    "RightlegBone1/Rightleg1",
    "RightlegBone1/RightlegBone2/Rightleg2",
    "leftlegBone1/leftleg1",
    "leftlegBone1/leftlegBone2/leftleg2",
};
}  // namespace

void GamePlaySceneWedding::setUpPicker() {
    garment_.setUp(root_, {.background = "DressUpBg",
                           .folder = "BoyDressup/Applieditem",
                           .pages = 2,
                           .picture = itemMove_,
                           .hand = handTimeline_,
                           .place = [this](int c) { return applyItem_[c]; },
                           .opened = [this] { music_.playEffect("sounds/selection.mp3"); },
                           .landed =
                               [this] {
                                   setSceneLocked(true);
                                   runAction(seq(wait(PickCarrier::kSettleSec), call([this] { applyGarment(); })));
                               }});
    tickTap_ = TapTask({.node = tickBtn_, .points = TaskPoints::World, .tapped = [this] { tapTick(); }});
}

void GamePlaySceneWedding::tapTick() {
    music_.playEffect("sounds/selection.mp3");
    setSceneLocked(true);
    tickBtn_->setVisible(false);
    // No dress-up control answers again in this scene.
    for (int c = 0; c < kGarmentKinds; ++c) garment_.picker().armCategory(c, false);
    frame_.camera()->setScale(0);
    garment_.picker().gridFunOut();
    dressUpTimeline_->play("RemoveButton", false);
    // He walks out to the ceremony in what the child chose.
    dressVenueGroom();
    playArrival();
}

void GamePlaySceneWedding::applyGarment() {
    const ItemPicker& picker = garment_.picker();
    const int c = picker.currentCategory;
    const std::string m = std::to_string(garment_.number() + 1);
    itemMove_->setVisible(false);
    Sprite* main = garmentSprite_[c];
    main->setTexture(picker.fullPicture(c, garment_.number()));
    main->setVisible(true);
    if (c == Suit)
        for (const Limb& limb : limbs_) limb.sprite->setTexture("BoyDressup/Dressitem/" + m + "/" + limb.file);
    if (c == Shoes) leftShoe_->setTexture("BoyDressup/leftShoes/" + m + ".png");
    music_.playEffect("sounds/completion-sound-1.mp3");
    boyAction_->play(numbered("MainAni", c), false);
    playVoice();
    playBurst();
    setSceneLocked(false);
    tickBtn_->setVisible(true);
    tickTap_.arm();
}

void GamePlaySceneWedding::dressVenueGroom() {
    Node* from = boy_->find("MainBone");
    Node* to = venueBoy_->find("MainBone");
    for (const char* part : kDressedParts) {
        auto* worn = from->find<Sprite>(part);
        auto* venue = to->find<Sprite>(part);
        if (!worn || !venue) continue;
        if (worn->texture()) venue->setTexture(RefPtr<Texture>(worn->texture()));
        venue->setVisible(worn->isVisible());
    }
}

void GamePlaySceneWedding::playArrival() {
    using wedding::timing::kArrival;
    runAction(seq(wait(kArrival.cheer), chime(), burst(),  //
                  wait(kArrival.walkOut), voice(), anim(rootTimeline_, "BoyMoveOut"),  //
                  wait(kArrival.gateOpens), anim(venueTimeline_, "GateOpen"),  //
                  wait(kArrival.coupleSteps), call([this] {
                      // The couple steps out in front of the gate.
                      venueBoy_->setLocalZOrder(1);
                      venueGirl_->setLocalZOrder(1);
                  }),
                  anim(venueTimeline_, "GirlAndBoyCome"),  //
                  wait(kArrival.unlock), burst(), unlock(),  //
                  wait(kArrival.bookComes), anim(rootTimeline_, "BookCome"),  //
                  wait(kArrival.penOffered), anim(rootTimeline_, "PenAni", true), call([this] { pen_.arm(); })));
}
