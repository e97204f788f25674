/*
 * Describes the tailor shop to the rest of the game in two records: a level entry and a frame
 * configuration. The entry carries a pointer to the frame function, so whoever holds the entry can
 * reach both the scene's creator and the frame row. Number and scene name come from shared
 * constants, which keeps the two records in step. The named timings are taken from the same
 * constants that the level's chains wait for, so a changed beat reaches the plan as well.
 */
#include "levels/shopping/ShoppingLevel.h"

#include "levels/shopping/GamePlaySceneShopping.h"
#include "levels/shopping/ShoppingTimings.h"

namespace shopping {

namespace {
// Its place in the story (the level after it is the next one's).
constexpr int kNumber = 1;
// Used by both the entry and the frame row, which must name the same scene.
constexpr const char* kSceneName = "GamePlaySceneShopping";

using enum FrameCheck;
using enum LeaveStep;
constexpr AfterHit Return = AfterHit::Return, GoOn = AfterHit::GoOn;

// What its plan may wait for by name: each the value the level's chains wait.
constexpr NamedTiming kTimings[] = {
    {"shopping.tapeOffered", timing::kTapeOfferedSec},
    {"shopping.measure", timing::kMeasureSec},
    {"shopping.talk", timing::kTalkSec},
    {"shopping.turn", timing::kTurnSec},
    {"shopping.receipt", timing::kReceiptSec},
    {"shopping.heldOut", timing::kHeldOutSec},
    {"shopping.strokeBeat", timing::kStrokeBeatSec},
    {"shopping.atmOffered", timing::kCardReadSec + timing::kAtmOfferSec},
};
}  // namespace

// The entry is built on the first call and lives until the program ends, so callers may keep the
// reference. Payment reads the level number from here when it opens the final popup.
const LevelEntry& level() {
    static const LevelEntry entry{
        .number = kNumber,
        .sceneName = kSceneName,
        .create = &GamePlaySceneShopping::createScene,
        .frame = &frame,
        .timings = kTimings,
        .plan = "level1",
        .cornerPicture = "parents/levels/shopping.png",
    };
    return entry;
}

// Builds a fresh configuration on each call, so a caller can change its copy without touching
// anyone else's.
FrameConfig frame() {
    FrameConfig f;
    f.sceneName = kSceneName;
    f.buttonsBuilt = Moment::SetUp;
    f.home = {{40, 220}, 1, true};
    f.next = {{40, 360}, 1, true};
    f.camera = {{40, 260}, 3, false};
    f.soundButton = {40, 290};
    f.bursts = {{"particles/explosion_1.plist", {480, 320}, 6}};
    f.order = {{Trail}, {Camera, Return}, {Save, GoOn}, {Cross, Return}, {Home, Return}, {Next, Return}};
    f.homeSteps = {RemoveListeners, StopActions, StopEffects, PlaySelection};
    f.nextSteps = {RemoveListeners, StopActions, StopEffects, PlaySelection};
    // Follows from the level's own number: 1 + 1 = 2.
    f.nextLevel = kNumber + 1;
    f.photoSounds = {"sounds/camera.mp3", "sounds/completion.mp3"};
    f.photoStopsBurst = true;
    f.photoResetsScale = true;
    f.hasPopup = true;
    f.pulseSave = true;
    f.saveSoundBeforeSnapOut = true;
    f.adCall = AdCall::Hide;
    f.adMoment = Moment::SetUp;
    return f;
}

}  // namespace shopping
