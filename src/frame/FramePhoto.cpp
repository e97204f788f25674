// The photo: camera, capture, snapshot popup with save and cross.
#include "common/Music.h"
#include "engine/actions/Dsl.h"
#include "engine/base/Browser.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/pictures/TextureCache.h"
#include "engine/render/Capture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Shown.h"
#include "frame/GameplayFrame.h"
#include "parents/Album.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr const char* kPhotoFile = "GalleryImageName.png";
// The popup has come in by then.
constexpr double kGateAfterSnapSec = 3.5;
constexpr double kGateAfterFailureSec = 0.2;
}  // namespace

// camera_ is null until build() has run, so an earlier call is simply a miss.
bool GameplayFrame::checkCamera(Vec2 layerPoint) {
    if (!camera_ || !touchHits(camera_, layerPoint)) return false;
    takePhoto();
    return true;
}

// Hiding turns off each listed node; the way back gives each its own shownAfter, so a node with
// shownAfter false stays hidden after the photo.
void GameplayFrame::setPhotoHidden(bool hidden) {
    if (!levelRoot_) return;
    for (const PhotoHidden& h : config_.photoHides) levelRoot_->find(h.path)->setVisible(hidden ? false : h.shownAfter);
}

void GameplayFrame::takePhoto() {
    photoShowing_ = config_.hasPopup;
    music_.disableSceneTouch();
    for (const std::string& sound : config_.photoSounds) music_.playEffect(sound.c_str());
    if (config_.photoStopsBurst)
        if (ParticleSystem* b = burst()) b->stop();
    home_->setVisible(false);
    next_->setVisible(false);
    camera_->setVisible(false);
    setPhotoHidden(true);
    music_.hideSoundBtn();
    // A zoomed gameplay view is photographed at its normal size.
    if (config_.photoResetsScale) layer_->setScale(1.0f);
    // So that the new picture is read afresh rather than an older one.
    Director::instance().textureCache().removeAllTextures();
    RefPtr<Layer> keep(layer_);
    captureScreen([this, keep](bool ok, const std::string& path) { onScreenShot(ok, path); }, kPhotoFile);
}

// Touches visibility only: a button at scale 0, from its ButtonSpot or from openLevelComplete,
// stays unseen.
void GameplayFrame::showFrameAgain() {
    home_->setVisible(true);
    camera_->setVisible(true);
    next_->setVisible(true);
    music_.showSoundBtn();
}

void GameplayFrame::onScreenShot(bool succeeded, const std::string& file) {
    if (succeeded) album::keep(file);
    if (!config_.hasPopup) {
        music_.enableSceneTouch();
        setPhotoHidden(false);
        showFrameAgain();
        return;
    }
    if (succeeded) {
        snapshot_.snapIn();
        layer_->runAction(seq(wait(kGateAfterSnapSec), call([this] { music_.enableSceneTouch(); })));
        snapshot_.showPicture(FileUtils::instance().writablePath() + kPhotoFile);
        return;
    }
    // No popup: the player gets the frame back at once.
    photoShowing_ = false;
    showFrameAgain();
    layer_->runAction(seq(wait(kGateAfterFailureSec), call([this] { music_.enableSceneTouch(); })));
}

void GameplayFrame::pressSave() {
    photoShowing_ = false;
    // In the browser the saved photo is also the player's to keep: offered as a download.
    engine::browser::offerDownload(FileUtils::instance().writablePath() + kPhotoFile);
    showFrameAgain();
    if (config_.saveSoundBeforeSnapOut) music_.playEffect("sounds/save.mp3");
    snapshot_.snapOut();
    if (!config_.saveSoundBeforeSnapOut) music_.playEffect("sounds/save.mp3");
}

void GameplayFrame::pressCross() {
    Node* cross = snapshot_.cross();
    cross->runAction(spawn(seq(scaleTo(0.2, 1.0f), scaleTo(0.2, 1.2f)),
                           seq(tintTo(0.2, {190, 190, 190}), tintTo(0.2, Color3B::White))));
    photoShowing_ = false;
    showFrameAgain();
    snapshot_.snapOut();
}
