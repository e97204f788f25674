#pragma once
// The part of a frame's row the levels with a snapshot popup share (the
// kitchen, the ceremony): home, next, camera and the popup's save and cross
// checked first, the trail last; the same steps out; two bursts; the popup.

#include "frame/FrameConfig.h"

inline void withPhotoPopup(FrameConfig& f) {
    using enum FrameCheck;
    using enum LeaveStep;
    constexpr AfterHit Return = AfterHit::Return, GoOn = AfterHit::GoOn;
    f.order = {{Home, GoOn}, {Next, GoOn}, {Camera, GoOn}, {Save, Return}, {Cross, Return}, {Trail}};
    f.homeSteps = {CloseGate, StopActions, StopEffects, PlaySelection, RemoveListeners};
    f.nextSteps = {StopEffects, CloseGate, PlaySelection, RemoveListeners};
    f.bursts = {{"particles/explosion_1.plist", {480, 320}, 5}, {"particles/dressExp.plist", {510, 50}, 6}};
    f.photoSounds = {"sounds/camera.mp3", "sounds/completion.mp3"};
    f.hasPopup = true;
    f.popupPausedAtStart = true;
}
