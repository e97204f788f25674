#include "levels/breakfast/BreakfastLevel.h"

#include "levels/breakfast/BreakfastTimings.h"
#include "levels/breakfast/GamePlaySceneBreakfast.h"
#include "levels/kit/PhotoPopupFrame.h"

namespace breakfast {

namespace {
// Its place in the story (the level after it is the next one's).
constexpr int kNumber = 2;
constexpr const char* kSceneName = "GamePlaySceneBreakfast";

// What its plan may wait for by name: each the value the level's chains wait.
constexpr NamedTiming kTimings[] = {
    {"breakfast.firstOffer", timing::kFirstOfferSec},
    {"breakfast.shelf", timing::kShelf.total()},
};
}  // namespace

const LevelEntry& level() {
    static const LevelEntry entry{
        .number = kNumber,
        .sceneName = kSceneName,
        .create = &GamePlaySceneBreakfast::createScene,
        .frame = &frame,
        .timings = kTimings,
        .plan = "level2",
        .cornerPicture = "parents/levels/breakfast.png",
    };
    return entry;
}

FrameConfig frame() {
    FrameConfig f;
    f.sceneName = kSceneName;
    f.buttonsBuilt = Moment::SetUp;
    f.home = {{40, 440}, 1, true};
    f.next = {{40, 280}, 1, true};
    f.camera = {{40, 200}, 1, false};
    f.soundButton = {40, 360};
    withPhotoPopup(f);
    f.nextLevel = kNumber + 1;
    f.photoHides = {{"CakeDecoBg/grid", false}};
    f.adCall = AdCall::Show;
    f.adMoment = Moment::SetUp;
    return f;
}

}  // namespace breakfast
