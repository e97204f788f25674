/*
 * Fills in one FrameConfig per level, so the differences between the levels are data rather than
 * code. Each function returns a fresh value, and a field it does not set keeps the default from
 * FrameConfig. Breakfast and the wedding take their shared part from one helper and add their own
 * positions, photo and ad settings around it.
 */
#include "frame/SceneFrames.h"

namespace frames {

namespace {
using enum FrameCheck;
using enum LeaveStep;
// Short names for the order lists; an entry without one, such as {Trail}, takes the default of its
// type.
constexpr AfterHit Return = AfterHit::Return;
constexpr AfterHit GoOn = AfterHit::GoOn;

const char* const kCamera = "sounds/camera.mp3";
const char* const kCompletion = "sounds/completion.mp3";

// Breakfast and the wedding share a way of leaving and the same popup.
void popupLikeBreakfast(FrameConfig& f) {
    // This helper assigns whole lists, so a level that needs a different order, steps, bursts or
    // photo sounds must set them after the call, or they are overwritten.
    f.order = {{Home, GoOn}, {Next, GoOn}, {Camera, GoOn}, {Save, Return}, {Cross, Return}, {Trail}};
    // StopEffects stands before PlaySelection in every step list of these levels; the other way
    // round, the stop would cut off the selection sound.
    f.homeSteps = {CloseGate, StopActions, StopEffects, PlaySelection, RemoveListeners};
    // Unlike the home steps, these have no StopActions, and the effects stop before the gate
    // closes.
    f.nextSteps = {StopEffects, CloseGate, PlaySelection, RemoveListeners};
    f.bursts = {{"particles/explosion_1.plist", {480, 320}, 5}, {"particles/dressExp.plist", {510, 50}, 6}};
    f.photoSounds = {kCamera, kCompletion};
    f.hasPopup = true;
    f.popupPausedAtStart = true;
    f.popupButtonsOnTop = true;
}
}  // namespace

FrameConfig shopping() {
    FrameConfig f;
    f.sceneName = "GamePlaySceneShopping";
    f.buttonsBuilt = Moment::SetUp;
    f.home = {{40, 220}, 1, true};
    f.next = {{40, 360}, 1, true};
    f.camera = {{40, 260}, 3, false};
    f.soundButton = {40, 290};
    f.bursts = {{"particles/explosion_1.plist", {480, 320}, 6}};
    // The trail is checked first here but last in breakfast and the wedding, so the lists cannot
    // be merged without changing what a touch reaches.
    f.order = {{Trail}, {Camera, Return}, {Save, GoOn}, {Cross, Return}, {Home, Return}, {Next, Return}};
    f.homeSteps = {RemoveListeners, StopActions, StopEffects, PlaySelection};
    f.nextSteps = {RemoveListeners, StopActions, StopEffects, PlaySelection};
    f.nextLevel = 2;
    f.photoSounds = {kCamera, kCompletion};
    f.photoStopsBurst = true;
    f.photoResetsScale = true;
    f.hasPopup = true;
    f.pulseSave = true;
    f.saveSoundBeforeSnapOut = true;
    f.adCall = AdCall::Hide;
    f.adMoment = Moment::SetUp;
    return f;
}

FrameConfig breakfast() {
    FrameConfig f;
    f.sceneName = "GamePlaySceneBreakfast";
    f.buttonsBuilt = Moment::SetUp;
    f.home = {{40, 440}, 1, true};
    f.next = {{40, 280}, 1, true};
    f.camera = {{40, 200}, 1, false};
    f.soundButton = {40, 360};
    popupLikeBreakfast(f);
    f.nextLevel = 3;
    // The false keeps the grid closed after the photo, as in makeUp.
    f.photoHides = {{"CakeDecoBg/grid", false}};
    f.adCall = AdCall::Show;
    f.adMoment = Moment::SetUp;
    return f;
}

FrameConfig decoration() {
    FrameConfig f;
    f.sceneName = "GamePlaySceneDecoration";
    // The buttons come with the stage here, while the ad call below is still made at SetUp.
    f.buttonsBuilt = Moment::EnterStage;
    f.home = {{42, 40}, 1, true};
    f.next = {{132, 40}, 1, true};
    f.camera = {{30, 222}, 1, false};
    f.soundButton = {223, 40};
    // Save and Cross are not listed because this level does not ask for a popup; hasPopup is left
    // unset.
    f.order = {{Trail}, {Home, Return}, {Next, Return}};
    f.homeSteps = {RemoveListeners, StopActions, StopEffects, PlaySelection, HandPointerHome};
    f.nextSteps = {RemoveListeners, StopActions, StopEffects, PlaySelection};
    f.nextLevel = 4;
    f.photoSounds = {kCamera};
    // The grid has no false here, unlike in the other levels that hide one, so it takes the
    // default for what follows the photo.
    f.photoHides = {{"btn1"}, {"btn2"}, {"btn3"}, {"btn4"}, {"grid"}};
    f.photoResetsScale = true;
    f.adCall = AdCall::Hide;
    f.adMoment = Moment::SetUp;
    return f;
}

FrameConfig makeUp() {
    FrameConfig f;
    f.sceneName = "GamePlaySceneMakeUp";
    f.buttonsBuilt = Moment::EnterStage;
    f.home = {{40, 370}, 1, true};
    f.next = {{40, 440}, 1, true};
    f.camera = {{40, 300}, 1, true};
    f.soundButton = {40, 230};
    f.order = {{Trail}, {Home, Return}, {Next, Return}, {Camera, GoOn}};
    f.homeSteps = {RemoveListeners, StopActions, StopEffects, PlaySelection, HandPointerHome};
    f.nextSteps = {RemoveListeners, StopActions, StopEffects, PlaySelection};
    f.nextLevel = 5;
    f.nextTestedHidden = true;
    // Spelt with a capital C, so it is not the same string as kCamera; on a case-sensitive file
    // system the two name different files.
    f.photoSounds = {"sounds/Camera.mp3"};
    // The grid stays closed after a photo.
    f.photoHides = {{"btn0"}, {"btn1"}, {"btn2"}, {"btn3"}, {"btn4"}, {"grid", false}};
    f.photoResetsScale = true;
    f.adCall = AdCall::Show;
    // The ad call waits for the stage, as the buttons do; the other levels make theirs at SetUp.
    f.adMoment = Moment::EnterStage;
    f.interstitialOnEnter = true;
    return f;
}

FrameConfig wedding() {
    FrameConfig f;
    f.sceneName = "GamePlaySceneWedding";
    f.buttonsBuilt = Moment::SetUp;
    f.home = {{40, 420}, 1, true};
    // Hidden for the whole level, at the camera's place.
    f.next = {{40, 260}, 1, false};
    f.camera = {{40, 260}, 1, true};
    f.soundButton = {40, 340};
    popupLikeBreakfast(f);
    // The last level starts again.
    f.nextLevel = 5;
    f.photoHides = {{"DressUpBg/grid", false}};
    f.adCall = AdCall::Hide;
    f.adMoment = Moment::SetUp;
    f.interstitialOnEnter = true;
    return f;
}

}  // namespace frames
