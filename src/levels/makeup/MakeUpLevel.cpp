#include "levels/makeup/MakeUpLevel.h"

#include "levels/makeup/GamePlaySceneMakeUp.h"
#include "levels/makeup/MakeUpTimings.h"

namespace makeup {

namespace {
// Its place in the story (the level after it is the next one's).
constexpr int kNumber = 4;
constexpr const char* kSceneName = "GamePlaySceneMakeUp";

using enum FrameCheck;
using enum LeaveStep;
constexpr AfterHit Return = AfterHit::Return, GoOn = AfterHit::GoOn;

// What its plan may wait for by name: each the value the level's chains wait.
constexpr NamedTiming kTimings[] = {
    {"makeup.flight", timing::kFlightSec},
    {"makeup.gateAfterLanding", timing::kGateAfterLandingSec},
    {"makeup.happy", timing::kHappySec},
};
}  // namespace

const LevelEntry& level() {
    static const LevelEntry entry{
        .number = kNumber,
        .sceneName = kSceneName,
        .create = &GamePlaySceneMakeUp::createScene,
        .frame = &frame,
        .timings = kTimings,
        .plan = "level4",
        .cornerPicture = "parents/levels/makeup.png",
    };
    return entry;
}

FrameConfig frame() {
    FrameConfig f;
    f.sceneName = kSceneName;
    f.buttonsBuilt = Moment::EnterStage;
    f.home = {{40, 370}, 1, true};
    f.next = {{40, 440}, 1, true};
    f.camera = {{40, 300}, 1, true};
    f.soundButton = {40, 230};
    f.order = {{Trail}, {Home, Return}, {Next, Return}, {Camera, GoOn}};
    f.homeSteps = {RemoveListeners, StopActions, StopEffects, PlaySelection, HandPointerHome};
    f.nextSteps = {RemoveListeners, StopActions, StopEffects, PlaySelection};
    f.nextLevel = kNumber + 1;
    f.nextTestedHidden = true;
    f.photoSounds = {"sounds/Camera.mp3"};
    // The grid stays closed after a photo.
    f.photoHides = {{"btn0"}, {"btn1"}, {"btn2"}, {"btn3"}, {"btn4"}, {"grid", false}};
    f.photoResetsScale = true;
    f.adCall = AdCall::Show;
    f.adMoment = Moment::EnterStage;
    f.interstitialOnEnter = true;
    return f;
}

}  // namespace makeup
