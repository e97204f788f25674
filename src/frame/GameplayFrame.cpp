/*
 * Builds the nodes a level scene shares, answers the frame's share of each touch and leads out to
 * the main menu or the next level. The level calls setUp first, which keeps the layer the other
 * methods work on; build then runs once, at set-up or on entering the stage as the config says.
 * touchBegan walks the config's check order through runCheck, and a home or next hit runs its
 * leave steps before the scene switch. photoShowing_, set when a photo is taken, narrows the
 * checks to the popup's own buttons and the trail.
 */
#include "frame/GameplayFrame.h"

#include "common/Music.h"
#include "common/Screens.h"
#include "common/SettingsKeys.h"
#include "engine/base/Log.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "engine/scene/Shown.h"
#include "menus/LevelUp.h"
#include "promotion/Root.h"
#include "promotion/exitMenu.h"

using namespace engine;

namespace {
SettingsStore& settings() { return SettingsStore::instance(); }

constexpr Vec2 kTrailHome{480, 320};
// Local z among the layer's children: the trail at 6 lies over the level-complete popup at 5, and
// the exit dialog at 30 over both.
constexpr int kTrailZ = 6;
constexpr float kExitDialogGlobalZ = 10;
constexpr int kExitDialogZ = 30;
constexpr int kLevelCompleteZ = 5;

// A button that is not shown gets scale 0 rather than being made invisible, so showFrameAgain,
// which only sets visibility, cannot bring it up after a photo. The layer holds the sprite, so the
// returned plain pointer is good only as long as the layer keeps it.
Sprite* addButton(Layer* layer, const char* picture, const char* name, const ButtonSpot& spot) {
    auto sprite = Sprite::create(picture);
    sprite->setName(name);
    sprite->setPosition(spot.position);
    sprite->setScale(spot.shown ? 1.0f : 0.0f);
    layer->addChild(sprite, spot.z);
    return sprite.get();
}
}  // namespace

GameplayFrame::GameplayFrame(FrameConfig config, Music& music) : config_(std::move(config)), music_(music) {}

// Until this has run there is no layer, and enterStage does nothing. The ads are called before the
// buttons are built here, while enterStage builds first.
void GameplayFrame::setUp(Layer* layer, Node* levelRoot) {
    layer_ = layer;
    levelRoot_ = levelRoot;
    sceneLocked_ = false;
    callAds(Moment::SetUp);
    if (config_.buttonsBuilt == Moment::SetUp) build();
}

void GameplayFrame::enterStage() {
    if (!layer_) return;
    if (config_.buttonsBuilt == Moment::EnterStage) build();
    callAds(Moment::EnterStage);
    if (config_.interstitialOnEnter) interstitial_.loadInterAd(layer_, nullptr);
    if (auto dialog = exitMenu::createExitMenu(nullptr, layer_)) {
        dialog->setGlobalZOrder(kExitDialogGlobalZ);
        layer_->addChild(dialog, kExitDialogZ);
    }
}

void GameplayFrame::callAds(Moment now) {
    // A config has one ad moment, so of the calls from setUp and enterStage only the matching one
    // goes through.
    if (config_.adMoment != now || config_.adCall == AdCall::None) return;
    if (config_.adCall == AdCall::Show)
        Root::getInstance()->showAds(1);
    else
        Root::getInstance()->hideAds(1);
}

void GameplayFrame::build() {
    // The buttons, trail and bursts are added to the layer once; a later enterStage finds them
    // made and adds no second set.
    if (built_) return;
    built_ = true;
    auto trail = ParticleSystem::create("particles/moveParticle.plist");
    trail->setName("fingerTrail");
    trail->setPosition(kTrailHome);
    trail_ = trail.get();
    layer_->addChild(trail, kTrailZ);
    // Kept still until the first Trail check moves it to the finger and restarts it.
    trail_->stop();
    for (const ParticleSpot& spot : config_.bursts) {
        auto burst = ParticleSystem::create(spot.file);
        burst->setPosition(spot.position);
        // Same order as config_.bursts, so burst(i) is the i-th spot of the config.
        bursts_.push_back(burst.get());
        layer_->addChild(burst, spot.z);
        burst->stop();
    }

    home_ = addButton(layer_, "home.png", "frameHome", config_.home);
    next_ = addButton(layer_, "next.png", "frameNext", config_.next);
    music_.addSoundButton(config_.soundButton, layer_);
    camera_ = addButton(layer_, "camera.png", "frameCamera", config_.camera);

    if (config_.hasPopup) {
        snapshot_.build(layer_, config_.popupPausedAtStart);
        if (config_.pulseSave) music_.scaleUpDown(snapshot_.save(), 0.4, 2.0f, 1.5f);
    }
}

ParticleSystem* GameplayFrame::burst(int i) const {
    // Null for an index outside the list, also when the config has no bursts, so callers test the
    // result as takePhoto does.
    return i >= 0 && i < static_cast<int>(bursts_.size()) ? bursts_[i] : nullptr;
}

// ---- touch ----

TouchVerdict GameplayFrame::touchBegan(const Touch& touch) {
    log(" __ %d  __ e = %d", settings().getBool(keys::touchState, true), sceneLocked_);
    // The lock comes before the built test, so a locked scene holds back the level's gameplay too.
    // An unlocked scene without its buttons yet lets the level handle the touch.
    if (sceneLocked_) return TouchVerdict::NotClaimed;
    if (!built_) return TouchVerdict::GoOn;
    // Two spaces are needed: the trail and the frame's buttons are children of the layer, while
    // the popup's save and cross are tested with the world point.
    const Vec2 layerPoint = layer_->convertTouchToNodeSpace(touch);
    const Vec2 worldPoint = touch.location();
    // The photo popup is modal: the finger's trail still follows, but only save
    // and cross answer, and the level under it waits.
    const bool modal = photoShowing_;
    // modal was read once, before the loop, because a check can change photoShowing_. After a save
    // hit with GoOn, photoShowing_ is already false, yet home and next are still skipped for this
    // touch and the level does not get it either.
    for (const CheckStep& step : config_.order) {
        if (modal && step.check != FrameCheck::Save && step.check != FrameCheck::Cross &&
            step.check != FrameCheck::Trail)
            continue;
        // Trail reports no hit, so it never ends the loop, whatever its afterHit says.
        if (runCheck(step.check, layerPoint, worldPoint) && step.afterHit == AfterHit::Return)
            return TouchVerdict::NotClaimed;
    }
    return modal ? TouchVerdict::NotClaimed : TouchVerdict::GoOn;
}

bool GameplayFrame::runCheck(FrameCheck check, Vec2 layerPoint, Vec2 worldPoint) {
    switch (check) {
        case FrameCheck::Trail:
            // Moved before the restart so that the new trail begins at the finger, not where the
            // last one ended.
            trail_->setPosition(layerPoint);
            trail_->restart();
            return false;
        case FrameCheck::Camera: return checkCamera(layerPoint);
        case FrameCheck::Save:
            if (!snapshot_.saveHit(worldPoint)) return false;
            pressSave();
            return true;
        case FrameCheck::Cross:
            if (!snapshot_.crossHit(worldPoint)) return false;
            pressCross();
            return true;
        case FrameCheck::Home:
            if (!touchHits(home_, layerPoint)) return false;
            goHome();
            return true;
        case FrameCheck::Next:
            if (!nextHit(layerPoint)) return false;
            goNext();
            return true;
    }
    return false;
}

bool GameplayFrame::nextHit(Vec2 layerPoint) const {
    if (!config_.nextTestedHidden) return touchHits(next_, layerPoint);
    // On purpose shown or not: the make-up level's one way on answers also while
    // a photo hides the frame (a dialog over it still takes its touches).
    return touchHitsShownOrNot(next_, layerPoint);
}

void GameplayFrame::touchMoved(const Touch& touch) {
    // trail_ is null until build has run, and moves can arrive before that.
    if (trail_) trail_->setPosition(layer_->convertTouchToNodeSpace(touch));
}

void GameplayFrame::touchEnded() {
    if (trail_) trail_->stop();
}

// ---- home and next ----

void GameplayFrame::leave(const std::vector<LeaveStep>& steps) {
    // The steps run strictly in the config's order, and it matters: StopEffects listed after
    // PlaySelection would cut off the selection sound.
    for (LeaveStep step : steps) {
        switch (step) {
            case LeaveStep::RemoveListeners: Director::instance().eventDispatcher().removeAllEventListeners(); break;
            // The wait that reopens the touch gate after a photo also runs on this layer, so this
            // drops it; otherwise it could reopen a gate that CloseGate has shut.
            case LeaveStep::StopActions: layer_->stopAllActions(); break;
            case LeaveStep::StopEffects: music_.stopAllEffect(); break;
            case LeaveStep::PlaySelection: music_.playEffect("sounds/selection.mp3"); break;
            case LeaveStep::CloseGate: music_.disableSceneTouch(); break;
            case LeaveStep::HandPointerHome: settings().setInt(keys::handPointerPosition, 2); break;
        }
    }
}

void GameplayFrame::goHome() {
    leave(config_.homeSteps);
    music_.runScene(screens::mainMenu());
}

void GameplayFrame::goNext() {
    leave(config_.nextSteps);
    music_.runScene(screens::level(config_.nextLevel));
}

// ---- level complete ----

void GameplayFrame::openLevelComplete(int level, bool lastLevel) {
    // home_ and next_ are null before build.
    if (!built_) return;
    // Scale 0, not invisibility: a photo finishing later makes both visible again through
    // showFrameAgain, but they stay shrunk away.
    home_->setScale(0);
    next_->setScale(0);
    music_.hideSoundBtn();
    auto popup = LevelUp::createLevelUp(nullptr, layer_, level);
    if (!popup) return;
    layer_->addChild(popup, kLevelCompleteZ);
    popup->showLevel();
    if (lastLevel) popup->returncapture();
}
