/*
 * Sets up the tailor-shop scene and fixes the order in which its touchable things are asked.
 * build() loads the layout and findNodes() looks up its nodes, then runs the set-ups that turn
 * them into drag and tap tasks, and listTasks() registers those tasks last. beforeStage() hands
 * the layout to the scene, and framed() adds the hint hand above it. The node pointers are plain
 * views into the layout tree, so they hold only while something owns its root.
 */
#include "levels/shopping/GamePlaySceneShopping.h"

#include "common/SceneSetup.h"
#include "engine/actions/Dsl.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "levels/shopping/ShoppingLevel.h"

using namespace engine;
using namespace engine::actions;
using namespace shopping;

namespace {
constexpr const char* kLayout = "shopping.csb";
constexpr Vec2 kHintOffStage{45, 830};
constexpr int kHintZ = 5;
}  // namespace

RefPtr<Scene> GamePlaySceneShopping::createScene() { return newScene<GamePlaySceneShopping>(); }

GamePlaySceneShopping::GamePlaySceneShopping()
    : LevelScene({shopping::frame(), /*physics=*/false, {"sounds/completion.mp3", "sounds/expressions/", 9}}) {}

void GamePlaySceneShopping::build() {
    tapeHintPoint_[0] = {276, 297};
    tapeHintPoint_[1] = {271, 336};
    tapeHintPoint_[2] = {271, 415};

    // rootHold_ keeps the tree alive until beforeStage(); root_ is a plain pointer and owns
    // nothing.
    rootHold_ = LayoutLoader::load(kLayout);
    root_ = rootHold_.get();
    rootTimeline_ = restingTimeline(kLayout, root_);

    findNodes();
}

// The hand's z of 5 puts it over the layout, which goes in at 0. It starts hidden, and placeHint()
// moves it without showing it.
void GamePlaySceneShopping::framed() {
    auto hand = Sprite::create("hand-XS.png");
    hand->setName("hintHand");
    hand_ = hand.get();
    addChild(hand, kHintZ);
    placeHint(kHintOffStage);
    hand_->setVisible(false);
}

void GamePlaySceneShopping::findNodes() {
    steamParticle_ = root_->find<ParticleSystem>("steamParticle");
    steamParticle_->stop();
    shower_ = root_->find("shower");
    showerParticle_ = shower_->find<ParticleSystem>("showerParticle");
    showerParticle_->stop();

    bar_ = root_->find("bar");
    bar_->setVisible(false);
    bar1_ = bar_->find("bar1");
    tickBtn_ = root_->find("tickBtn");
    tickBtn_->setVisible(false);

    girl_ = root_->find("girl");
    girlTimeline_ = restingTimeline("shopping_standingGirl.csb", girl_);
    shopkeeper_ = root_->find("shopkeeper");
    keeperTimeline_ = restingTimeline("shopping_shopkeeper.csb", shopkeeper_);
    // A second timeline on the same node as keeperTimeline_, so the breathing has its own player.
    keeperBreathing_ = runTimeline("shopping_shopkeeper.csb", shopkeeper_);
    keeperBreathing_->play("breathing", true);
    keeper0Timeline_ = runTimeline("shopping_shopkeeper_0.csb", root_->find("shopkeeper_0"));
    keeper0Timeline_->play("ani", true);

    root_->find("moreApps")->setScale(0);
    popUp_ = root_->find("popUp1");
    popupTimeline_ = runTimeline("popUp.csb", popUp_);
    popupText_ = popUp_->find<Sprite>("popUp/text");

    grid_ = root_->find("grid");
    dummyGirl_ = root_->find("dummyGirl");
    chalk_ = root_->find("chalk");
    scissor_ = root_->find("scissor");
    clothStitch_ = root_->find("clothStitch3");
    stitch_ = clothStitch_->find("stitch");
    dummyMachine_ = root_->find("dummyMachine");
    silvit_ = root_->find("zoomin4/silvit");
    machine_ = root_->find("machine");
    machineTimeline_ = runTimeline("shopping_machine.csb", machine_);
    iron_ = root_->find("iron");
    dummyShower_ = root_->find("dummyShower");
    dummyTable_ = root_->find("dummyTable");
    dummyAtm_ = root_->find("dummyAtm");
    // The money hangs under the hand bone and so follows the arm; the accessories' hand-held
    // copies sit under the same bone.
    money_ = shopkeeper_->find("centreBone/leftArmBone/leftArmBone1/leftHandBone/money");
    money_->setVisible(false);
    clothHead_ = root_->find<Sprite>("zoomin4/clothHead");
    selecCloth_ = root_->find<Sprite>("selecCloth");

    // The set-ups read the pointers found above: setUpAccessories(), for one, needs dummyTable_
    // and shopkeeper_. They also move new tasks into the member arrays, so listTasks() comes after
    // them.
    setUpTapes();
    setUpStrokes();
    setUpWorkDrags();
    setUpColours();
    setUpAccessories();
    setUpCard();
    listTasks();
}

// Ownership passes to the scene here, while root_ goes on pointing at the same node. With no
// layout held, nothing is added.
void GamePlaySceneShopping::beforeStage() {
    if (rootHold_) addChild(std::move(rootHold_), 0);
}

// ---- the order of touch checks ----

void GamePlaySceneShopping::listTasks() {
    // A tape picked up ends the handler; after it every check runs, each on its own armed thing.
    for (DragTask& tape : tapes_) tasks_.pick(tape, TouchVerdict::Claimed);
    listStrokes();
    tasks_.tap(machineTap_);
    for (WorkDrag& work : work_) tasks_.pick(work.task);
    for (TapTask& swatch : swatchTaps_) tasks_.tap(swatch);
    tasks_.tap(tickTap_);
    // Listed together but armed in turn: dropSequence() arms the earrings after the shoes'
    // dialogue, and the necklace after the earrings'.
    for (Accessory& item : accessories_) tasks_.pick(item.task);
    tasks_.pick(card_);
    tasks_.tap(atmTap_);
}

// This only fills in the level's own glide and rest times. The touch gate is left to the caller:
// an accessory let go closes it before this call and reopens it inside `then`.
void GamePlaySceneShopping::sendBack(Node* node, Vec2 home, std::function<void()> then) {
    LevelScene::sendBack(node, home, timing::kHomeSec, timing::kRestSec, call(std::move(then)), Then::AfterGlide);
}
