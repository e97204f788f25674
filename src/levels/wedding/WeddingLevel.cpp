#include "levels/wedding/WeddingLevel.h"

#include "levels/kit/PhotoPopupFrame.h"
#include "levels/wedding/GamePlaySceneWedding.h"
#include "levels/wedding/WeddingTimings.h"

namespace wedding {

namespace {
// Its place in the story (the level after it is the next one's).
constexpr int kNumber = 5;
constexpr const char* kSceneName = "GamePlaySceneWedding";

// What its plan may wait for by name: each the value the level's chains wait.
constexpr NamedTiming kTimings[] = {
    {"wedding.buttonsReady", timing::kButtonsReadySec},
};
}  // namespace

const LevelEntry& level() {
    static const LevelEntry entry{
        .number = kNumber,
        .sceneName = kSceneName,
        .create = &GamePlaySceneWedding::createScene,
        .frame = &frame,
        .timings = kTimings,
        .plan = "level5",
        .cornerPicture = "parents/levels/wedding.png",
    };
    return entry;
}

FrameConfig frame() {
    FrameConfig f;
    f.sceneName = kSceneName;
    f.buttonsBuilt = Moment::SetUp;
    f.home = {{40, 420}, 1, true};
    // Hidden for the whole level, at the camera's place.
    f.next = {{40, 260}, 1, false};
    f.camera = {{40, 260}, 1, true};
    f.soundButton = {40, 340};
    withPhotoPopup(f);
    // The last level starts again.
    f.nextLevel = kNumber;
    f.photoHides = {{"DressUpBg/grid", false}};
    f.adCall = AdCall::Hide;
    f.adMoment = Moment::SetUp;
    f.interstitialOnEnter = true;
    return f;
}

}  // namespace wedding
