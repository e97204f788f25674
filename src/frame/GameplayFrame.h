#pragma once
// The frame every level scene puts around its gameplay: home, next and camera
// buttons, the sound button, the finger trail, the celebration bursts, the exit
// dialog, the ad calls, the scene lock, the frame part of touch begin, the
// photo with its snapshot popup, and the level-complete popup. What differs
// between scenes comes from its FrameConfig. The level holds it by value,
// owns the one swallowing touch listener and asks the frame first.

#include <string>

#include "engine/base/Types.h"
#include "frame/FrameConfig.h"
#include "frame/SnapshotPopup.h"
#include "promotion/loadAd.h"

class Music;

namespace engine {
class Layer;
class Node;
class ParticleSystem;
class Sprite;
class Touch;
}  // namespace engine

// What the level's touch-begin handler does after the frame part.
enum class TouchVerdict { Claimed, NotClaimed, GoOn };

class GameplayFrame {
public:
    GameplayFrame(FrameConfig config, Music& music);

    // From the level's set-up, after its own nodes: ads and, if due now, the buttons.
    void setUp(engine::Layer* layer, engine::Node* levelRoot);
    // From the level's onEnter: the buttons if due now, ads, interstitial, exit dialog.
    void enterStage();

    // Touch begin, frame part: log line, scene lock, the frame checks in the scene's order.
    TouchVerdict touchBegan(const engine::Touch& touch);
    // Touch move: the finger trail follows.
    void touchMoved(const engine::Touch& touch);
    // Touch end and cancel: the finger trail stops.
    void touchEnded();

    // The camera check alone (scenes that run it among their gameplay checks); true on a hit.
    bool checkCamera(engine::Vec2 layerPoint);
    // Hides the frame, empties the texture cache and captures the screen.
    void takePhoto();
    // The capture's callback.
    void onScreenShot(bool succeeded, const std::string& file);

    // End of a level: home and next shrink, the sound button hides, the level-complete popup opens.
    void openLevelComplete(int level, bool lastLevel = false);

    // From the photo in a scene with the snapshot popup until save or cross
    // closes it (or the capture failed): only save and cross answer then.
    bool photoShowing() const { return photoShowing_; }

    // While locked, touch begin ignores every touch.
    void setSceneLocked(bool locked) { sceneLocked_ = locked; }
    bool sceneLocked() const { return sceneLocked_; }

    engine::Sprite* home() const { return home_; }
    engine::Sprite* next() const { return next_; }
    engine::Sprite* camera() const { return camera_; }
    engine::ParticleSystem* trail() const { return trail_; }
    // The i-th celebration burst of the config (an inert one if there is none).
    engine::ParticleSystem* burst(int i = 0) const;
    SnapshotPopup& snapshot() { return snapshot_; }
    const FrameConfig& config() const { return config_; }

private:
    void build();
    void callAds(Moment now);
    // Runs one frame check; true if it hit.
    bool runCheck(FrameCheck check, engine::Vec2 layerPoint, engine::Vec2 worldPoint);
    // The next button's box holds the point (and next answers touches, unless the scene tests it hidden too).
    bool nextHit(engine::Vec2 layerPoint) const;
    void leave(const std::vector<LeaveStep>& steps);
    void goHome();
    void goNext();
    void pressSave();
    void pressCross();
    // Home, camera and next shown again, and the sound button.
    void showFrameAgain();
    void setPhotoHidden(bool hidden);

    FrameConfig config_;
    Music& music_;
    engine::Layer* layer_ = nullptr;
    engine::Node* levelRoot_ = nullptr;
    engine::Sprite* home_ = nullptr;
    engine::Sprite* next_ = nullptr;
    engine::Sprite* camera_ = nullptr;
    engine::ParticleSystem* trail_ = nullptr;
    std::vector<engine::ParticleSystem*> bursts_;
    SnapshotPopup snapshot_;
    loadAd interstitial_;
    bool built_ = false;
    bool sceneLocked_ = false;
    bool photoShowing_ = false;
};
