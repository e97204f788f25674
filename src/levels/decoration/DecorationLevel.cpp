#include "levels/decoration/DecorationLevel.h"

#include "levels/decoration/DecorationTimings.h"
#include "levels/decoration/GamePlaySceneDecoration.h"

namespace decoration {

namespace {
// Its place in the story (the level after it is the next one's).
constexpr int kNumber = 3;
constexpr const char* kSceneName = "GamePlaySceneDecoration";

using enum FrameCheck;
using enum LeaveStep;
constexpr AfterHit Return = AfterHit::Return;

// What its plan may wait for by name: each the value the level's chains wait.
constexpr NamedTiming kTimings[] = {
    {"decoration.firstStep", timing::kFirstStepSec},
    {"decoration.pageOffered", timing::kPageTurnSec + timing::kPageOfferSec},
    {"decoration.bookOpens", timing::kBookOpensSec},
    {"decoration.stepAfterPage", timing::kStepAfterPageSec},
    {"decoration.stepAfterVases", timing::kStepAfterVasesSec},
    {"decoration.stepAfterTable", timing::kStepAfterTableSec},
    {"decoration.placed", timing::kPlacedCheerSec + timing::kPlacedNextSec},
};
}  // namespace

const LevelEntry& level() {
    static const LevelEntry entry{
        .number = kNumber,
        .sceneName = kSceneName,
        .create = &GamePlaySceneDecoration::createScene,
        .frame = &frame,
        .timings = kTimings,
        .plan = "level3",
        .cornerPicture = "parents/levels/decoration.png",
    };
    return entry;
}

FrameConfig frame() {
    FrameConfig f;
    f.sceneName = kSceneName;
    f.buttonsBuilt = Moment::EnterStage;
    f.home = {{42, 40}, 1, true};
    f.next = {{132, 40}, 1, true};
    f.camera = {{30, 222}, 1, false};
    f.soundButton = {223, 40};
    // The camera is checked among the level's own checks.
    f.order = {{Trail}, {Home, Return}, {Next, Return}};
    f.homeSteps = {RemoveListeners, StopActions, StopEffects, PlaySelection, HandPointerHome};
    f.nextSteps = {RemoveListeners, StopActions, StopEffects, PlaySelection};
    f.nextLevel = kNumber + 1;
    f.photoSounds = {"sounds/camera.mp3"};
    f.photoHides = {{"btn1"}, {"btn2"}, {"btn3"}, {"btn4"}, {"grid"}};
    f.photoResetsScale = true;
    f.adCall = AdCall::Hide;
    f.adMoment = Moment::SetUp;
    return f;
}

}  // namespace decoration
