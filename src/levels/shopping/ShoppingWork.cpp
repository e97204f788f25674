// Sewing, washing and ironing: the work drag. While the tool moves over its
// area a looping sound plays, every move fills the bar a little and fades a
// picture on the cloth; when the bar is full the tool flies off and the next
// task begins. A release keeps the progress.
#include <algorithm>

#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "levels/kit/Anim.h"
#include "levels/shopping/GamePlaySceneShopping.h"

using namespace engine;
using namespace engine::actions;
using namespace shopping;

namespace {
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
    struct Row {
        Node* tool;
        Node* area;
        const char* sound;
        ParticleSystem* particle;
        Node* fading;
        int stepPerMove;
        uint8_t endOpacity;
        Vec2 rest, exit;
    };
    const Row rows[3] = {
        {clothStitch_, dummyMachine_, "sounds/shopping/clothMove.mp3", nullptr, stitch_, +1, 255, {594.39f, 173},
         {594.39f, 173}},
        {shower_, dummyShower_, "sounds/shopping/hand-shower.mp3", showerParticle_, dummyShower_, -1, 255, {770, 105},
         {770, -305}},
        {iron_, dummyShower_, "sounds/shopping/iron.mp3", steamParticle_, silvit_, -1, 0, {436, 96}, {770, -305}},
    };
    for (int w = Sewing; w <= Ironing; ++w) {
        const Row& row = rows[w];
        const auto kind = static_cast<Work>(w);
        DragTask task({.node = row.tool,
                       .target = row.area,
                       .stopsTrail = true,
                       .home = row.rest,
                       .picked = [this, kind] { pickUpTool(kind); },
                       // A rub: the work is done over the area.
                       .rubbed = [this, kind] { work(kind); },
                       .sentBack = [this, kind] { returnTool(kind); }});
        work_[w] = {std::move(task), row.sound, row.particle, row.fading, row.stepPerMove, row.endOpacity, row.exit};
    }
    machineTap_ = TapTask({.node = machine_, .tapped = [this] { tapMachine(); }});
}

void GamePlaySceneShopping::tapMachine() {
    music_.playEffect("sounds/selection.mp3");
    hideHint();
    runAction(call([this] {
        machineTimeline_->play("machineAni", true);
        music_.playEffect("sounds/shopping/machine.mp3", true);
        showRubHint(kStitchHint, kMachineRubHint);
        work_[Sewing].task.arm();
    }));
}

void GamePlaySceneShopping::pickUpTool(Work w) {
    music_.playEffect("sounds/selection.mp3");
    if (w == Sewing) {
        hideHint();
        return;
    }
    if (w == Ironing) rootTimeline_->pause();
    rootTimeline_->gotoFrameAndPause(w == Washing ? kShowerPauseFrame : kIronPauseFrame);
    showRubHint(kWorkAreaHint, kWorkAreaHint);
}

void GamePlaySceneShopping::work(Work w) {
    WorkDrag& work = work_[w];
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
        return;
    }
    completeWork(w);
}

void GamePlaySceneShopping::completeWork(Work w) {
    WorkDrag& work = work_[w];
    music_.stopAllEffect();
    bar1_->setScaleX(0);
    bar_->setVisible(false);
    workSoundOn_ = false;
    work.fading->setOpacity(work.endOpacity);
    // Once washed the cloth stays clean: the dirt is a picture inside the node
    // whose opacity comes back, so it goes with the washing.
    if (w == Washing)
        for (const auto& dirt : work.fading->children()) dirt->setVisible(false);
    if (work.particle) work.particle->stop();
    playReward();
    work.task.finish();
    if (w == Sewing) machineTimeline_->gotoFrameAndPause(kMachineDoneFrame);
    work.task.node()->runAction(seq(moveTo(0.2, work.exit), workCompletionSteps(w)));
}

FinitePtr GamePlaySceneShopping::workCompletionSteps(Work w) {
    if (w == Sewing)
        return seq(voice(), anim(rootTimeline_, "machineDone"),          //
                   wait(1.0), anim(rootTimeline_, "ironScreencome"),     //
                   wait(1.0), anim(rootTimeline_, "showerAni", true), call([this] { work_[Washing].task.arm(); }),
                   talk(), wait(timing::kTalkSec), idle());
    if (w == Washing)
        return seq(call([this] { shower_->setVisible(false); }), voice(),  //
                   wait(0.7), anim(rootTimeline_, "ironAni", true), call([this] { work_[Ironing].task.arm(); }),
                   talk(), wait(timing::kTalkSec), idle(),
                   // Again at the end, even while the iron is already in the hand.
                   anim(rootTimeline_, "ironAni", true), call([this] { work_[Ironing].task.arm(); }));
    return seq(call([this] { iron_->setVisible(false); }), voice(),  //
               wait(0.7), anim(rootTimeline_, "colorGridCome"), call([this] {
                   for (TapTask& swatch : swatchTaps_) swatch.arm();
               }),
               talk(), wait(timing::kTalkSec), idle());
}

void GamePlaySceneShopping::returnTool(Work w) {
    WorkDrag& work = work_[w];
    music_.disableSceneTouch();
    hideHint();
    // Also ends the machine's sound for good.
    music_.stopAllEffect();
    workSoundOn_ = false;
    if (work.particle) work.particle->stop();
    sendBack(work.task.node(), work.task.home(), [this, w] {
        // The cloth is back beside the machine: show again how to sew.
        if (w == Sewing) showRubHint(kStitchHint, kMachineRubHint);
        if (w == Washing) rootTimeline_->play("showerAni", true);
        if (w == Ironing) rootTimeline_->play("ironAni", true);
        music_.enableSceneTouch();
    });
}
