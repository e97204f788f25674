// Eight taps on the glowing tool: two chalk strokes and two cuts on the shirt
// cloth, then the same on the lower-dress cloth. Each stroke is an animation
// with a looping tool sound, a cheer and a short exchange.
#include <array>

#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "levels/kit/Anim.h"
#include "levels/shopping/GamePlaySceneShopping.h"

using namespace engine;
using namespace engine::actions;
using namespace shopping;

namespace {

enum class Tool { Chalk, Scissor, Machine };

struct Stroke {
    Tool tool;
    int k;  // which of the tool's taps it is
    const char* moveAnim;
    const char* sound;
    std::array<const char*, 2> transition;  // animations, each followed by 1 s
    const char* nextGlow;                   // null for the last stroke
    Tool nextTool;
    int nextK;
};

constexpr const char* kChalkSound = "sounds/shopping/chalk.mp3";
constexpr const char* kScissorSound = "sounds/shopping/scissor.mp3";

// In the order they are armed, which is also the order touch begin tests them.
constexpr std::array<Stroke, 8> kStrokes = {{
    {Tool::Chalk, 0, "chalkMove1", kChalkSound, {}, "chalkAni2", Tool::Chalk, 1},
    {Tool::Chalk, 1, "chalkMove2", kChalkSound, {"scissorCome"}, "scissorAni1", Tool::Scissor, 0},
    {Tool::Scissor, 0, "scissorMove1", kScissorSound, {}, "scissorAni2", Tool::Scissor, 1},
    {Tool::Scissor, 1, "scissorMove2", kScissorSound, {"shirtCuttingDone", "lowerDressClothCome"}, "chalkAni3",
     Tool::Chalk, 2},
    {Tool::Chalk, 2, "chalkMove3", kChalkSound, {}, "chalkAni4", Tool::Chalk, 3},
    {Tool::Chalk, 3, "chalkMove4", kChalkSound, {"scissorCome2"}, "scissorAni3", Tool::Scissor, 2},
    {Tool::Scissor, 2, "scissorMove3", kScissorSound, {}, "scissorAni4", Tool::Scissor, 3},
    {Tool::Scissor, 3, "scissorMove4", kScissorSound, {"lowerDressCuttingDone", "machineCome"}, nullptr,
     Tool::Machine, 0},
}};

constexpr Vec2 kMachineHint{546, 463};

}  // namespace

void GamePlaySceneShopping::setUpStrokes() {
    for (int s = 0; s < static_cast<int>(kStrokes.size()); ++s) {
        const Stroke& stroke = kStrokes[s];
        const bool chalk = stroke.tool == Tool::Chalk;
        (chalk ? chalkTaps_ : scissorTaps_)[stroke.k] =
            TapTask({.node = chalk ? chalk_ : scissor_, .tapped = [this, s] { startStroke(s); }});
    }
}

void GamePlaySceneShopping::listStrokes() {
    for (const Stroke& stroke : kStrokes)
        tasks_.tap((stroke.tool == Tool::Chalk ? chalkTaps_ : scissorTaps_)[stroke.k]);
}

void GamePlaySceneShopping::startStroke(int s) {
    const Stroke& stroke = kStrokes[s];
    music_.playEffect("sounds/selection.mp3");
    hideHint();

    std::vector<FinitePtr> steps = {
        anim(rootTimeline_, stroke.moveAnim), sound(stroke.sound, true),  //
        wait(timing::kStrokeSec), hush(), voice(), reward(),               //
        wait(timing::kStrokeBeatSec),
    };
    for (const char* transition : stroke.transition) {
        if (!transition) continue;
        steps.push_back(anim(rootTimeline_, transition));
        steps.push_back(wait(timing::kStrokeBeatSec));
    }
    steps.push_back(call([this, &stroke] {
        if (stroke.nextTool == Tool::Machine) {
            showHint(kMachineHint);
            machineTap_.arm();
            return;
        }
        rootTimeline_->play(stroke.nextGlow, true);
        (stroke.nextTool == Tool::Chalk ? chalkTaps_ : scissorTaps_)[stroke.nextK].arm();
    }));
    for (auto step : {talk(), wait(timing::kStrokeSec), idle()}) steps.push_back(step);
    runAction(seq(std::move(steps)));
}
