/*
 * Keeps one screen's sound state and passes its requests on to the audio engine, the settings
 * store and the director. The sound flag is read from the store once, at construction, and from
 * then on changed only by setSoundOn, while the touch gate is read from the store at each
 * question. Effects start through screenSounds, which ties them to a scene; the background music
 * goes straight to the audio engine. A press on the button runs from menuSoundCallback through
 * toggleSound, which checks the gate, to setSoundOn.
 */
#include "common/Music.h"

#include "common/ScreenSounds.h"
#include "common/SettingsKeys.h"
#include "common/VoiceLines.h"
#include "engine/actions/Dsl.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"

using namespace engine;
using namespace engine::actions;

namespace {
AudioEngine& audio() { return AudioEngine::instance(); }
SettingsStore& settings() { return SettingsStore::instance(); }
constexpr double kSceneFadeSec = 0.5;
}  // namespace

Music::Music(Node* screen) : screen_(screen), soundOn_(settings().getBool(keys::soundState, true)) {
    audio().setBackgroundMusicVolume(soundOn_ ? 1.0f : 0.0f);
    screenSounds::watchScenes();
}

// ---- sound ----

void Music::playbackGroundMusic(const char* file) {
    log("sound is on?? %d", soundOn_);
    if (soundOn_) audio().playBackgroundMusic(file, true);
}

// With sound off the stop is skipped as well, so music that setSoundOn silenced goes on running at
// volume 0.
void Music::stopbackGroundMusic() {
    if (soundOn_) audio().stopBackgroundMusic();
}

void Music::setbackGroundMusicVolume(float volume) { audio().setBackgroundMusicVolume(volume); }

bool Music::isBackGroundMusicPlaying() const { return audio().isBackgroundMusicPlaying(); }

uint32_t Music::playEffect(const char* file, bool loop) { return screenSounds::play(file, loop, screen_); }

void Music::pauseEffect(uint32_t id) { audio().pauseEffect(id); }
void Music::resumeEffect(uint32_t id) { audio().resumeEffect(id); }
void Music::stopEffect(uint32_t id) { audio().stopEffect(id); }
void Music::stopAllEffect() {
    audio().stopAllEffects();
    voice::allStopped();
}

void Music::playEffectWithDelay(const char* file, double delaySec, Node* layer) {
    if (!layer) return;
    Node* screen = screen_ ? screen_ : layer;
    // The lambda keeps the pointer `file`, not the text, so the characters must stay valid until
    // the delay is over; a string literal does. The scene is looked up when the sound is due, so a
    // screen being left by then plays nothing.
    layer->runAction(seq(wait(delaySec), call([file, screen] { screenSounds::play(file, false, screen); })));
}

// ---- sound button ----

namespace {
const char* soundPicture(bool on) { return on ? "soundOn.png" : "soundOff.png"; }
}  // namespace

void Music::addSoundButton(Vec2 position, Node* layer) {
    if (!layer) return;
    const char* picture = soundPicture(soundOn_);
    auto item = MenuItemSprite::create(picture, picture, [this](Ref* sender) { menuSoundCallback(sender); });
    item->setPosition(position);
    soundItem_ = item.get();
    auto menu = Menu::create({item});
    menu->setPosition(0, 0);
    soundMenu_ = menu.get();
    layer->addChild(menu, 1);
}

void Music::menuSoundCallback(Ref* sender) {
    // soundItem_ holds the latest button made, so after a second addSoundButton the first button
    // no longer toggles anything.
    if (sender && sender == soundItem_) toggleSound();
}

void Music::toggleSound() {
    bool gateOpen = isSceneTouchEnable();
    log("is touch :: %d", gateOpen);
    if (!soundItem_) return;
    // Runs before the gate is tested: with the gate closed the button still shrinks to 0.8 and
    // grows back, 0.4 s in all, but the sound stays as it is.
    soundItem_->runAction(seq(ease(Ease::CubicInOut, scaleTo(0.2, 0.8f)), ease(Ease::CubicInOut, scaleTo(0.2, 1.0f))));
    if (!gateOpen) return;
    setSoundOn(!soundOn_);
}

void Music::setSoundOn(bool on) {
    if (on == soundOn_) return;
    if (!on) {
        settings().setBool(keys::soundState, false);
        soundOn_ = false;
        audio().setBackgroundMusicVolume(0.0f);
        log("sound off call");
    } else {
        settings().setBool(keys::soundState, true);
        soundOn_ = true;
        audio().setBackgroundMusicVolume(1.0f);
        log("sound on call");
        log("sound is on?? %d", soundOn_);
        audio().playBackgroundMusic("bg.mp3", true);
    }
    // A screen without a button still gets the new sound state; only the change of picture is left
    // out.
    if (!soundItem_) return;
    const char* picture = soundPicture(soundOn_);
    soundItem_->setNormalImage(Sprite::create(picture));
    soundItem_->setSelectedImage(Sprite::create(picture));
}

void Music::showSoundBtn() {
    if (!soundMenu_) return;
    soundMenu_->setVisible(true);
    soundMenu_->setEnabled(true);
}

void Music::hideSoundBtn() {
    if (!soundMenu_) return;
    soundMenu_->setVisible(false);
    soundMenu_->setEnabled(false);
}

// ---- touch gate ----

void Music::enableSceneTouch() {
    // A screen's own timers (after a photo, a landing, a hand-over) never reopen
    // the gate under the open quit dialog: its close reopens it, 1.5 s later.
    if (settings().getBool(keys::exitVisible, false)) return;
    settings().setBool(keys::touchState, true);
}
// The gate is a flag, not a count: one enableSceneTouch undoes several calls of this.
void Music::disableSceneTouch() { settings().setBool(keys::touchState, false); }
bool Music::isSceneTouchEnable() const { return settings().getBool(keys::touchState, true); }

// ---- scene switching ----

void Music::runScene(RefPtr<Scene> scene) {
    if (!scene) return;
    Director::instance().replaceScene(std::move(scene), kSceneFadeSec);
}

// ---- endless node animations ----

void Music::shakeNode(Node* node, float dx, float dy, double tSec) {
    if (node) node->runAction(forever(seq(moveBy(tSec, {dx, dy}), moveBy(tSec, {-dx, -dy}))));
}

void Music::shakeNodeEase(Node* node, float dx, float dy, double tSec) {
    // The easing spans the whole out-and-back of 2 * tSec, not each half. The node therefore
    // lingers near its start and darts out and back around the middle; with tSec 1 the far point
    // falls at 1 s, where the curve is steepest.
    if (node) node->runAction(forever(ease(Ease::ExpoInOut, seq(moveBy(tSec, {dx, dy}), moveBy(tSec, {-dx, -dy})))));
}

Action* Music::scaleUpDown(Node* node, double tSec, float s1, float s2) {
    if (!node) return nullptr;
    // One cycle takes 4 * tSec, so 2 s for a tSec of 0.5. The scales are absolute: from the second
    // cycle on the node swings between s2 and s1, whatever scale it began with.
    return node->runAction(
        forever(ease(Ease::BounceInOut, seq(wait(tSec), scaleTo(tSec, s1), wait(tSec), scaleTo(tSec, s2)))));
}

void Music::eyeBlink(Node* node, double holdSec) {
    // The node shows only for the hold and the two fades: with holdSec 2 a cycle is 0.05 + 2 +
    // 0.05 + 5 = 7.1 s.
    if (node) node->runAction(forever(seq(fadeIn(0.05), wait(holdSec), fadeOut(0.05), wait(5.0))));
}
