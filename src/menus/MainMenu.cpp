/*
 * Builds the opening screen in stages. init loads the layouts and timelines and hooks up touches,
 * onEnter starts the music and adds the particles and the quit dialog, and once the transition is
 * over the characters' endless gestures and the timed intro begin. Touches drag a particle trail
 * and can start level 1 or make the title react. titleReady_ links intro and touches: the title
 * ignores taps until the intro's last step sets it.
 */
#include "menus/MainMenu.h"

#include "common/SceneSetup.h"
#include "common/Screens.h"
#include "common/SettingsKeys.h"
#include "engine/actions/Dsl.h"
#include "engine/base/Log.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/pictures/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Shown.h"
#include "engine/settings/SettingsStore.h"
#include "parents/ParentsGate.h"
#include "promotion/Promotion.h"
#include "promotion/Root.h"
#include "promotion/exitMenu.h"

using namespace engine;
using namespace engine::actions;

namespace {
SettingsStore& settings() { return SettingsStore::instance(); }
EventDispatcher& dispatcher() { return Director::instance().eventDispatcher(); }

}  // namespace

RefPtr<Scene> MainMenu::createScene() {
    auto scene = Scene::create();
    scene->setScreenName("MainMenu");
    if (auto layer = create()) scene->addChild(layer);
    return scene;
}

RefPtr<MainMenu> MainMenu::create() { return createNode<MainMenu>(); }

bool MainMenu::init() {
    if (!Layer::init()) return false;
    // Has to come before the particles and layouts load, or the cache would lose what this menu
    // has just put in it.
    Director::instance().textureCache().removeAllTextures();

    // The flag is written before the call, so callforMoreApps runs the first time a menu is built
    // and not again while the settings keep dDone.
    if (!settings().getBool(keys::dDone, false)) {
        settings().setBool(keys::dDone, true);
        Promotion::getInstance()->callforMoreApps();
    }
    Root::getInstance()->showAds(1);

    listenToTouches(this, &MainMenu::onTouchBegan, &MainMenu::onTouchMoved,
                    &MainMenu::onTouchEnded);

    titleReady_ = false;
    settings().setBool(keys::internetoff, false);

    // Both are made here but join the layer only in onEnter; until then the RefPtr members keep
    // them alive.
    heart_ = ParticleSystem::create("particles/playHeart.plist");
    fingerTrail_ = ParticleSystem::create("particles/moveParticle.plist");

    auto root = LayoutLoader::load("mainMenu.csb");
    root_ = root.get();
    addChild(root, 0);
    rootTimeline_ = restingTimeline("mainMenu.csb", root_);

    playButton_ = root_->find("playBtn");
    playTimeline_ = restingTimeline("MainplayBtn.csb", playButton_);
    playButton_->find("play")->find<ParticleSystem>("playexp")->stop();

    moreFun_ = root_->find("moreFun");
    moreFunTimeline_ = restingTimeline("MainmoreFun.csb", moreFun_);
    moreFun_->setScale(0);
    moreFun_->setVisible(false);

    for (int n = 1; n <= 2; ++n) {
        Node* character = root_->find("char" + std::to_string(n));
        std::string file = "mainChar" + std::to_string(n) + ".csb";
        characters_[n - 1] = character;
        // runTimeline is called twice for each character: the timeline kept here plays the one-off
        // gestures, the second is left looping Breathing.
        characterActions_[n - 1] = runTimeline(file.c_str(), character);
        runTimeline(file.c_str(), character)->play("Breathing", true);
    }

    title_ = root_->find("title");
    titleTimeline_ = restingTimeline("Maintitle.csb", title_);

    // Beside the menu's own nodes, under the quit dialog.
    addChild(ParentsGate::create(), 20);
    return true;
}

void MainMenu::onEnter() {
    music_.playbackGroundMusic("bg.mp3");
    music_.addSoundButton(770, 45, this);

    heart_->setPosition(480, 320);
    addChild(heart_, 6);
    heart_->stop();
    fingerTrail_->setPosition(480, 320);
    addChild(fingerTrail_, 6);
    fingerTrail_->stop();

    // Order 30 puts the dialog over the parents' gate at 20, the particles at 6 and the layout at
    // 0. Without a dialog the menu simply goes on.
    if (auto dialog = exitMenu::createExitMenu(nullptr, this)) {
        dialog->setGlobalZOrder(10);
        addChild(dialog, 30);
    }
    Layer::onEnter();
}

void MainMenu::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    Node* rateUs = root_->find("rateusbtn");
    rateUs->setVisible(false);
    rateUs->setScale(0);

    // One round lasts 1.5 + 2.0 + 2.333 = 5.833 seconds: the first character moves at 1.5, the
    // second at 3.5, and the first again at about 7.33.
    runAction(forever(seq(wait(1.5), call([this] { characterActions_[0]->play("MainAni0", false); }),  //
                          wait(2.0), call([this] { characterActions_[1]->play("MainAni", false); }),   //
                          wait(2.333))));
    startIntro();
}

void MainMenu::startIntro() {
    // The waits add up: the welcome sounds at 0.5 seconds, the parts come in at 0.9, and at 2.9
    // ani replaces inComing on the same timelines and the title accepts taps.
    runAction(seq(wait(0.5), call([this] { music_.playEffect("sounds/welcome.mp3"); }),  //
                  wait(0.4), call([this] {
                      moreFunTimeline_->play("inComing", false);
                      titleTimeline_->play("inComing", false);
                      playTimeline_->play("inComing", false);
                      rootTimeline_->play("BirdAni", true);
                  }),
                  wait(2.0), call([this] {
                      playTimeline_->play("ani", true);
                      moreFunTimeline_->play("ani", true);
                      titleTimeline_->play("ani", true);
                      titleReady_ = true;
                  })));
}

bool MainMenu::onTouchBegan(const Touch& touch) {
    log(" __ %d  __ e = %d", settings().getBool(keys::touchState, true), 0);
    Vec2 point = convertTouchToNodeSpace(touch);
    fingerTrail_->setPosition(point);
    fingerTrail_->restart();

    if (touchHits(moreFun_, point)) {
        music_.stopAllEffect();
        music_.playEffect("sounds/updated/selection.mp3");
    }
    if (touchHits(playButton_, point)) {
        music_.stopAllEffect();
        // With the listeners removed before the scene change, a second tap no longer gets here to
        // start the level twice.
        dispatcher().removeAllEventListeners();
        music_.disableSceneTouch();
        music_.playEffect("sounds/selection.mp3");
        music_.runScene(screens::level(1));
        return true;
    }
    if (touchHits(title_, point) && titleReady_) {
        // Closed for 2.0 seconds so quick taps do not restart the greeting: a tap one second later
        // is ignored, one after three seconds plays it again.
        titleReady_ = false;
        music_.playEffect("welcome.mp3");
        titleTimeline_->play("touchani", false);
        title_->runAction(seq(wait(2.0), call([this] { titleReady_ = true; })));
    }
    return true;
}

void MainMenu::onTouchMoved(const Touch& touch) { fingerTrail_->setPosition(convertTouchToNodeSpace(touch)); }

void MainMenu::onTouchEnded(const Touch&) { fingerTrail_->stop(); }
