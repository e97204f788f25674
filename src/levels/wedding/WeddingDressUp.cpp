// The groom's dress-up: a category button opens the picker on suits,
// waistcoats or shoes; a garment picked from it follows the finger and,
// dropped on its place on the groom, is put on with a cheer. Let go anywhere
// else it is gone. After the first garment the tick ends the dress-up and the
// walk to the ceremony begins.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/Sprite.h"
#include "frame/WorldHits.h"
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
    PickerConfig config;
    config.panel = "DressUpBg/grid";
    config.forwardButton = "girdbtn1";
    config.backButton = "girdbtn2";
    config.categoryButtons = {"DressUpBg/btn0", "DressUpBg/btn1", "DressUpBg/btn2"};
    config.folder = [](int c) { return "BoyDressup/Applieditem" + std::to_string(c + 1) + "/"; };
    config.smallFolder = "Small/";
    config.pageCount = 2;
    config.slotsPerPage = 3;
    config.slotPositions = {{73.85f, 385.97f}, {73.85f, 254.77f}, {73.85f, 123.57f}};
    config.itemZ = 2;
    config.stopEffectsOnShow = true;
    picker_.setUp(root_, std::move(config));
    garment_.setUp(&picker_, itemMove_, handTimeline_, [this](int c) { return applyItem_[c]; });
}

void GamePlaySceneWedding::tapTick(Vec2 point) {
    if (!tickEnabled_ || !hits(tick_, point)) return;
    music_.playEffect("sounds/selection.mp3");
    setSceneLocked(true);
    tick_->setVisible(false);
    // No dress-up control answers again in this scene.
    for (int c = 0; c < kGarmentKinds; ++c) picker_.setCategoryAvailable(c, false);
    frame_.camera()->setScale(0);
    picker_.gridFunOut();
    dressUpTimeline_->play("RemoveButton", false);
    // He walks out to the ceremony in what the child chose.
    dressVenueGroom();
    playArrival();
    tickEnabled_ = false;
}

bool GamePlaySceneWedding::touchDressPicker(Vec2 point) {
    return garment_.touch(point, [this] { music_.playEffect("sounds/selection.mp3"); });
}

void GamePlaySceneWedding::dragGarment(Vec2 point) {
    if (!garment_.carryTo(point)) return;
    setSceneLocked(true);
    runAction(seq(wait(PickCarrier::kSettleSec), call([this] { applyGarment(); })));
}

void GamePlaySceneWedding::releaseGarment() { garment_.release(); }

void GamePlaySceneWedding::applyGarment() {
    const int c = picker_.currentCategory;
    const std::string m = std::to_string(garment_.number() + 1);
    itemMove_->setVisible(false);
    Sprite* main = garmentSprite_[c];
    main->setTexture(picker_.fullPicture(c, garment_.number()));
    main->setVisible(true);
    if (c == Suit)
        for (const Limb& limb : limbs_) limb.sprite->setTexture("BoyDressup/Dressitem/" + m + "/" + limb.file);
    if (c == Shoes) leftShoe_->setTexture("BoyDressup/leftShoes/" + m + ".png");
    music_.playEffect("sounds/completion-sound-1.mp3");
    boyAction_->play(numbered("MainAni", c), false);
    playVoice();
    playBurst();
    setSceneLocked(false);
    tick_->setVisible(true);
    tickEnabled_ = true;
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
