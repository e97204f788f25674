// Sewing, washing and ironing: the work drag. While the tool moves over its
// area a looping sound plays, every move fills the bar a little and fades a
// picture on the cloth; when the bar is full the tool flies off and the next
// task begins. A release keeps the progress.
#include <algorithm>

#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Shown.h"
#include "levels/shopping/GamePlaySceneShopping.h"

using namespace engine;
using namespace engine::actions;

namespace {
enum { Sewing, Washing, Ironing };

// About 250 moves over the area fill the bar.
constexpr double kBarPerMove = 0.004;
constexpr Vec2 kStitchHint{650, 213};
constexpr Vec2 kWorkAreaHint{625, 254};
// Where the hand rubs the cloth through the machine (over "dummyMachine", as
// far from it as the stitch hint is from the cloth).
constexpr Vec2 kMachineRubHint{536, 435};
constexpr double kShowerPauseFrame = 2540;
constexpr double kIronPauseFrame = 2590;
constexpr double kMachineDoneFrame = 2410;
}  // namespace

void GamePlaySceneShopping::setUpWorkDrags() {
    work_[Sewing] = {"sewing", clothStitch_, dummyMachine_, "sounds/shopping/clothMove.mp3", nullptr,
                     stitch_, +1, 255, {594.39f, 173}, {594.39f, 173}, &stitchArmed_, &stitchDragging_};
    work_[Washing] = {"washing", shower_, dummyShower_, "sounds/shopping/hand-shower.mp3", showerParticle_,
                      dummyShower_, -1, 255, {770, 105}, {770, -305}, &showerArmed_, &showerDragging_};
    work_[Ironing] = {"ironing", iron_, dummyShower_, "sounds/shopping/iron.mp3", steamParticle_,
                      silvit_, -1, 0, {436, 96}, {770, -305}, &ironArmed_, &ironDragging_};
}

void GamePlaySceneShopping::tapMachine(Vec2 point) {
    if (!machineArmed_ || !touchHits(machine_, point)) return;
    music_.playEffect("sounds/selection.mp3");
    machineArmed_ = false;
    hideHint();
    runAction(call([this] {
        machineTimeline_->play("machineAni", true);
        music_.playEffect("sounds/shopping/machine.mp3", true);
        showRubHint(kStitchHint, kMachineRubHint);
        stitchArmed_ = true;
    }));
}

void GamePlaySceneShopping::pickUpTools(Vec2 point) {
    if (stitchArmed_ && touchHits(clothStitch_, point)) {
        music_.playEffect("sounds/selection.mp3");
        hideHint();
        stitchDragging_ = true;
    }
    if (showerArmed_ && touchHits(shower_, point)) {
        music_.playEffect("sounds/selection.mp3");
        rootTimeline_->gotoFrameAndPause(kShowerPauseFrame);
        showRubHint(kWorkAreaHint, kWorkAreaHint);
        showerDragging_ = true;
    }
    if (ironArmed_ && touchHits(iron_, point)) {
        music_.playEffect("sounds/selection.mp3");
        rootTimeline_->pause();
        rootTimeline_->gotoFrameAndPause(kIronPauseFrame);
        showRubHint(kWorkAreaHint, kWorkAreaHint);
        ironDragging_ = true;
    }
}

void GamePlaySceneShopping::dragWork(Vec2 point) {
    for (WorkDrag& work : work_) {
        if (!*work.armed || !*work.dragging) continue;
        work.tool->setPosition(point);
        frame_.trail()->stop();
        if (!work.tool->boundingBox().intersectsRect(work.area->boundingBox())) continue;
        hideHint();
        if (!workSoundOn_) {
            workSoundOn_ = true;
            music_.playEffect(work.sound, true);
        }
        if (work.particle && !work.particle->isActive()) work.particle->restart();
        if (bar1_->scaleX() < 1.0f) {
            const int opacity = std::clamp(work.fading->opacity() + work.stepPerMove, 0, 255);
            work.fading->setOpacity(static_cast<uint8_t>(opacity));
            bar1_->setScaleX(static_cast<float>(static_cast<double>(bar1_->scaleX()) + kBarPerMove));
            bar_->setVisible(true);
            continue;
        }
        completeWork(work);
    }
}

void GamePlaySceneShopping::completeWork(WorkDrag& work) {
    music_.stopAllEffect();
    bar1_->setScaleX(0);
    bar_->setVisible(false);
    workSoundOn_ = false;
    work.fading->setOpacity(work.endOpacity);
    // Once washed the cloth stays clean: the dirt is a picture inside the node
    // whose opacity comes back, so it goes with the washing.
    if (&work == &work_[Washing])
        for (const auto& dirt : work.fading->children()) dirt->setVisible(false);
    if (work.particle) work.particle->stop();
    music_.playEffect("sounds/completion.mp3");
    burst_->restart();
    *work.armed = false;
    *work.dragging = false;
    if (&work == &work_[Sewing]) machineTimeline_->gotoFrameAndPause(kMachineDoneFrame);
    work.tool->runAction(seq(moveTo(0.2, work.exit), workCompletionSteps(work)));
}

FinitePtr GamePlaySceneShopping::workCompletionSteps(const WorkDrag& work) {
    auto talk = call([this] {
        girlTalk();
        keeperTalk();
    });
    auto idle = call([this] { girlIdle(); });
    auto armIron = call([this] {
        rootTimeline_->play("ironAni", true);
        ironArmed_ = true;
    });
    if (&work == &work_[Sewing])
        return seq(call([this] { randomExpression(); }),
                   call([this] { rootTimeline_->play("machineDone", false); }), wait(1.0),
                   call([this] { rootTimeline_->play("ironScreencome", false); }), wait(1.0), call([this] {
                       rootTimeline_->play("showerAni", true);
                       showerArmed_ = true;
                   }),
                   talk, wait(3.333), idle);
    if (&work == &work_[Washing])
        return seq(call([this] { shower_->setVisible(false); }), call([this] { randomExpression(); }), wait(0.7),
                   armIron, talk, wait(3.333), idle,
                   // Again at the end, even while the iron is already in the hand.
                   call([this] {
                       rootTimeline_->play("ironAni", true);
                       ironArmed_ = true;
                   }));
    return seq(call([this] { iron_->setVisible(false); }), call([this] { randomExpression(); }), wait(0.7),
               call([this] { rootTimeline_->play("colorGridCome", false); }), talk, wait(3.333), idle);
}

void GamePlaySceneShopping::releaseWork() {
    for (int w = Sewing; w <= Ironing; ++w) {
        WorkDrag& work = work_[w];
        if (!*work.dragging) continue;
        *work.dragging = false;
        music_.disableSceneTouch();
        hideHint();
        // Also ends the machine's sound for good.
        music_.stopAllEffect();
        workSoundOn_ = false;
        if (work.particle) work.particle->stop();
        sendBack(work.tool, work.rest, [this, w] {
            // The cloth is back beside the machine: show again how to sew.
            if (w == Sewing) showRubHint(kStitchHint, kMachineRubHint);
            if (w == Washing) rootTimeline_->play("showerAni", true);
            if (w == Ironing) rootTimeline_->play("ironAni", true);
            music_.enableSceneTouch();
        });
    }
}
