/*
 * Assembles the wedding level from one layout and fixes the order in which its tasks see a touch.
 * Building finds the nodes and timelines of all stages at once, then decorates the venue and
 * registers the tasks. The entrance then brings in the garment buttons and arms the categories,
 * which opens the first stage. The node and timeline pointers stored here are plain views into the
 * tree, so they are valid only while the layout hangs in the scene.
 */
#include "levels/wedding/GamePlaySceneWedding.h"

#include "common/SceneSetup.h"
#include "engine/actions/Dsl.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "levels/wedding/WeddingLevel.h"
#include "levels/wedding/WeddingTimings.h"

using namespace engine;
using namespace engine::actions;
namespace timing = wedding::timing;

namespace {
constexpr const char* kLayout = "Wedding.csb";
}  // namespace

RefPtr<Scene> GamePlaySceneWedding::createScene() { return newScene<GamePlaySceneWedding>(); }

GamePlaySceneWedding::GamePlaySceneWedding()
    : LevelScene({wedding::frame(), /*physics=*/true,
                  {"sounds/completion-sound-1.mp3", "sounds/WeddingExp/", 3}}) {}

void GamePlaySceneWedding::build() {
    // The scene starts with no writing sound, so the first touch to end stops nothing.
    pencilSoundOn_ = false;

    auto root = LayoutLoader::load(kLayout);
    // The local reference keeps the layout alive until addChild takes it into the tree. After that
    // root_ is a plain pointer and owns nothing.
    root_ = root.get();
    root_->setPosition(480, 320);
    root_->setAnchorPoint({0.5f, 0.5f});
    addChild(root, 0);

    // The order matters: the decorations' sprite pointers are null until findNodes has run, and
    // the tasks must be set up before listTasks registers them.
    findNodes();
    dressVenue();
    listTasks();
}

void GamePlaySceneWedding::findNodes() {
    rootTimeline_ = restingTimeline(kLayout, root_);
    // A second timeline over the same root and layout, with a playing position of its own.
    spareRootTimeline_ = restingTimeline(kLayout, root_);

    // Register and cake.
    Node* pen = root_->find("pen");
    book_ = root_->find("dummybook");
    // The writing lines count from 0, text0 to text2, whereas the vases below count from 1.
    for (int k = 0; k < 3; ++k) text_[k] = root_->find("Book/text" + std::to_string(k));
    knifeTap_ =
        TapTask({.node = root_->find("knief"), .points = TaskPoints::World, .tapped = [this] { tapKnife(); }});
    setUpCake();

    // The dressing room.
    dressUp_ = root_->find("DressUpBg");
    dressUpTimeline_ = restingTimeline("WeddingDressUp.csb", dressUp_);
    backBg_ = root_->find("BackBg");
    backTimeline_ = restingTimeline("WeddingDressupBackBg.csb", backBg_);
    backTimeline_->play("BackAni", true);
    handPointer_ = dressUp_->find("HandPointerBg");
    handTimeline_ = restingTimeline("WeddingHandindication.csb", handPointer_);
    boy_ = root_->find("Boy");
    boyIdle_ = restingTimeline("WeddingBoy_2.csb", boy_);
    boyAction_ = restingTimeline("WeddingBoy_2.csb", boy_);
    // Breathing loops on a timeline kept for it alone. boyAction_ drives the same node separately,
    // so a gesture need not take over the idle loop; the couple at the venue is set up the same
    // way.
    boyIdle_->play("Breathing", true);

    Node* bones = boy_->find("MainBone");
    garmentSprite_[Suit] = bones->find<Sprite>("BodyBone/coatupper");
    garmentSprite_[Waistcoat] = bones->find<Sprite>("BodyBone/node");
    // The array has one place per garment kind, so it holds the right shoe and the left one gets
    // its own field. A change of shoes concerns both.
    garmentSprite_[Shoes] = bones->find<Sprite>("RightlegBone1/RightlegBone2/RightShoes");
    leftShoe_ = bones->find<Sprite>("leftlegBone1/leftlegBone2/leftShoes");
    // Left and right arms share their pictures, "1.png" for the lower node and "2.png" for the
    // upper, while the four leg parts have one each, "3.png" to "6.png".
    const std::pair<const char*, const char*> limbs[8] = {
        {"BodyBone/RightArmBone1/RightArmBone2/RightArm2", "1.png"},
        {"BodyBone/RightArmBone1/RightArm1", "2.png"},
        {"BodyBone/leftArmBone1/leftArmBone2/leftArm2", "1.png"},
        {"BodyBone/leftArmBone1/leftArm1", "2.png"},
        {"RightlegBone1/Rightleg1", "3.png"},
        {"RightlegBone1/RightlegBone2/Rightleg2", "4.png"},
        {"leftlegBone1/leftleg1", "5.png"},
        {"leftlegBone1/leftlegBone2/leftleg2", "6.png"},
    };
    // The table is local, but its file names are string literals, so the pointers kept in limbs_
    // outlive it.
    for (int k = 0; k < 8; ++k) limbs_[k] = {bones->find<Sprite>(limbs[k].first), limbs[k].second};

    tickBtn_ = dressUp_->find("tickbtn");
    itemMove_ = dressUp_->find<Sprite>("itemMove");
    // The suffix is the garment kind itself: applyitem0 is the suit's area and applyitem2 the
    // shoes'.
    for (int c = 0; c < kGarmentKinds; ++c) applyItem_[c] = dressUp_->find("applyitem" + std::to_string(c));
    setUpPicker();

    // The venue.
    venue_ = root_->find("DecoBg");
    venueTimeline_ = restingTimeline("WeddingDecoration.csb", venue_);
    venueBoy_ = venue_->find("Boy");
    venueBoyIdle_ = restingTimeline("WeddingBoy.csb", venueBoy_);
    venueBoyAction_ = restingTimeline("WeddingBoy.csb", venueBoy_);
    venueBoyIdle_->play("Breathing", true);
    venueGirl_ = venue_->find("Girl");
    venueGirlIdle_ = restingTimeline("WeddingGirl.csb", venueGirl_);
    venueGirlAction_ = restingTimeline("WeddingGirl.csb", venueGirl_);
    venueGirlIdle_->play("Breathing", true);
    birdTimeline_ = restingTimeline("Level3Birds.csb", venue_->find("bird"));
    birdTimeline_->play("fly", true);
    // Array place 0 holds "vase1" and place 3 holds "vase4".
    for (int k = 0; k < 4; ++k) vases_[k] = venue_->find<Sprite>("vase" + std::to_string(k + 1));
    sideFlower_ = venue_->find<Sprite>("sideFlower1");
    carpet_ = venue_->find<Sprite>("downCarpet");
    curtain_ = venue_->find<Sprite>("curtain1");
    valance_ = venue_->find<Sprite>("curtain2");

    // The rings.
    ringBg_ = root_->find("RingBg");
    ringTimeline_ = restingTimeline("Weddingring.csb", ringBg_);
    setUpRing(ringBg_->find("ring"), ringBg_->find("ringdummy"));
    setUpPen(pen);
}

void GamePlaySceneWedding::playEntrance() {
    // The second wait is the difference between two moments counted from the start. If the buttons
    // came at 1 s and were ready at 3 s, it would last 2 s, not 3 s.
    runAction(seq(wait(timing::kButtonsComeSec), anim(dressUpTimeline_, "BUttonComing"),  //
                  wait(timing::kButtonsReadySec - timing::kButtonsComeSec), anim(dressUpTimeline_, "ButtonAni", true),
                  call([this] {
                      // The categories are armed only after the buttons have come in, so a touch
                      // during the entrance cannot open one.
                      for (int c = 0; c < kGarmentKinds; ++c) garment_.picker().armCategory(c, true);
                      frame_.camera()->setScale(1);
                  })));
}

// ---- the order of touch checks ----

void GamePlaySceneWedding::listTasks() {
    // Tasks are tested in the order listed here, so moving a line changes which one gets a touch
    // first where areas overlap. The pen and both cake pieces are registered with the Claimed
    // verdict, while the ring keeps the default.
    tasks_.tap(tickTap_);
    tasks_.pickFrom(garment_);
    tasks_.pick(pen_, TouchVerdict::Claimed);
    tasks_.tap(knifeTap_);
    for (DragTask& piece : cake_) tasks_.pick(piece, TouchVerdict::Claimed);
    tasks_.pick(ring_);
}

void GamePlaySceneWedding::touchEnding() {
    // stopAllEffect silences every effect, not just the pencil. The flag limits it to touches that
    // were writing, so lifting a finger elsewhere does not cut off a cheer or a tap sound.
    if (pencilSoundOn_) music_.stopAllEffect();
    pencilSoundOn_ = false;
}
