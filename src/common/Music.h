#pragma once
// The sound service every screen holds by value: sound effects and the
// background music, the sound on/off button, the touch gate, scene switching
// with a fade, and a few endless node animations. What the screens share lives
// in the settings store ("soundState", "touchState"), so each new screen's
// instance sees what the last one changed. The effects it plays are its
// screen's (ScreenSounds.h): none starts once the screen is being left.

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Action;
class Node;
class Menu;
class MenuItemSprite;
class Scene;
}  // namespace engine

class Music {
public:
    // Reads "soundState" and sets the music volume to match. `screen` is the
    // screen's own node (its layer), whose scene owns the effects played here;
    // without one they are the scene's on the stage when they play.
    explicit Music(engine::Node* screen);
    Music() : Music(nullptr) {}

    // ---- sound ----
    // Starts `file` as looping background music, only while sound is on.
    void playbackGroundMusic(const char* file);
    // Stops the background music, only while sound is on.
    void stopbackGroundMusic();
    void setbackGroundMusicVolume(float volume);
    bool isBackGroundMusicPlaying() const;
    // Plays an effect at full gain whatever the sound state says; returns its id.
    uint32_t playEffect(const char* file, bool loop = false);
    void pauseEffect(uint32_t id);
    void resumeEffect(uint32_t id);
    void stopEffect(uint32_t id);
    void stopAllEffect();
    // Plays `file` once after `delaySec`, as an action on `layer` (dies with it).
    void playEffectWithDelay(const char* file, double delaySec, engine::Node* layer);

    // ---- sound button ----
    // Builds the sound button at `position` in its own menu, added to `layer` at z 1.
    void addSoundButton(engine::Vec2 position, engine::Node* layer);
    void addSoundButton(float x, float y, engine::Node* layer) { addSoundButton(engine::Vec2(x, y), layer); }
    // The button's callback: toggles only for this instance's button.
    void menuSoundCallback(engine::Ref* sender);
    // Press animation, then sound on/off unless the touch gate is closed.
    void toggleSound();
    // What the toggle does once the gate lets it: the music on (restarted from
    // its start) or off (silent, running on), "soundState" written, the button's
    // picture to match. Nothing when it already is so.
    void setSoundOn(bool on);
    void showSoundBtn();
    void hideSoundBtn();
    bool soundOn() const { return soundOn_; }
    engine::MenuItemSprite* soundItem() const { return soundItem_; }

    // ---- touch gate ("touchState") ----
    void enableSceneTouch();
    void disableSceneTouch();
    bool isSceneTouchEnable() const;

    // ---- scene switching (0.5 s fade through black) ----
    void runScene(engine::RefPtr<engine::Scene> scene);

    // ---- endless node animations ----
    // Move by (dx, dy) and back, t seconds each way.
    void shakeNode(engine::Node* node, float dx, float dy, double tSec);
    // The same, the whole back-and-forth eased exponentially.
    void shakeNodeEase(engine::Node* node, float dx, float dy, double tSec);
    // Wait t, scale to s1 in t, wait t, scale to s2 in t; bounce-eased as a whole. Returns the action (null without a node).
    engine::Action* scaleUpDown(engine::Node* node, double tSec, float s1, float s2);
    // Fade in 0.05 s, hold, fade out 0.05 s, wait 5 s.
    void eyeBlink(engine::Node* node, double holdSec);

private:
    engine::Node* screen_ = nullptr;  // the screen holding this service (it outlives it)
    bool soundOn_ = true;
    engine::MenuItemSprite* soundItem_ = nullptr;  // owned by the screen's tree
    engine::Menu* soundMenu_ = nullptr;
};
