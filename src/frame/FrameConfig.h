#pragma once
// What differs between the five level scenes' frames, as data: where the
// frame buttons sit and when they are built, the order of the frame checks at
// touch begin and whether a hit ends the handler, what home and next do, what
// a photo hides and whether a snapshot popup shows it, and the ad calls.
// Each level's row is in its own folder, in its entry (levels/<level>/<Level>Level.cpp).

#include <string>
#include <vector>

#include "engine/base/Types.h"

// One frame check of touch begin.
enum class FrameCheck { Trail, Camera, Save, Cross, Home, Next };

// What the touch handler does after a frame check hit.
enum class AfterHit {
    Return,  // returns at once without claiming the touch
    GoOn,    // goes on with the next check
};

struct CheckStep {
    FrameCheck check;
    AfterHit afterHit = AfterHit::Return;
};

// The steps home and next take before they switch scenes, in the scene's order.
enum class LeaveStep {
    RemoveListeners,  // every listener of the event dispatcher
    StopActions,      // of the level's layer
    StopEffects,
    PlaySelection,    // "sounds/selection.mp3"
    CloseGate,        // the touch gate
    HandPointerHome,  // "HandPointerPosition" = 2
};

// When a part of the frame is made.
enum class Moment { SetUp, EnterStage };

enum class AdCall { None, Show, Hide };

struct ButtonSpot {
    engine::Vec2 position;
    int z = 1;
    bool shown = true;  // false: scale 0
};

struct ParticleSpot {
    std::string file;
    engine::Vec2 position;
    int z = 6;
};

// A level node hidden while a photo is taken, by path under the level's root.
struct PhotoHidden {
    std::string path;
    bool shownAfter = true;  // shown again when the photo is done (scenes without popup)
};

struct FrameConfig {
    std::string sceneName;  // the level's class name, for the log

    // ---- buttons ----
    Moment buttonsBuilt = Moment::SetUp;  // also the finger trail, the bursts and the popup
    ButtonSpot home, next, camera;
    engine::Vec2 soundButton;
    // Celebration particle systems the frame makes with its buttons (stopped); the first is "the burst".
    std::vector<ParticleSpot> bursts;

    // ---- touch begin ----
    std::vector<CheckStep> order;
    std::vector<LeaveStep> homeSteps;  // then the switch to the main menu
    std::vector<LeaveStep> nextSteps;  // then the switch to level nextLevel
    int nextLevel = 0;
    // The make-up level tests its next button by its box alone, shown or not:
    // next is its only way on, also while a photo hides the frame.
    bool nextTestedHidden = false;

    // ---- photo ----
    std::vector<std::string> photoSounds;
    bool photoStopsBurst = false;
    std::vector<PhotoHidden> photoHides;    // besides home, next, camera and the sound button
    bool photoResetsScale = false;          // the layer's scale set to 1 (not restored)

    // ---- snapshot popup ("snapShot.csb") ----
    bool hasPopup = false;
    bool popupPausedAtStart = false;        // its timeline paused at frame 0 (else left unplayed)
    bool pulseSave = false;                 // save pulses endlessly from set-up on
    bool saveSoundBeforeSnapOut = false;

    // ---- ads ----
    AdCall adCall = AdCall::None;
    Moment adMoment = Moment::SetUp;
    bool interstitialOnEnter = false;       // the interstitial loading overlay when entering the stage
};
