#pragma once
// The autoplay's progress lines, one as each stage of a level begins
// ("autoplay: level 2 GamePlaySceneBreakfast, stage 3/9: oven (t 52.1 s)"),
// besides the line for the screen itself (autoplayProgress). A stage begins
// when the plan issues the stage's first command, found in the plan by the
// node it touches, so the plans stay as their levels wrote them.

#include <cstddef>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptPlayer.h"

namespace wedding {

struct AutoplayStage {
    std::string label;
    std::size_t firstCommand = 0;  // index in the plan; the plan's length for "once the plan is played"
};

// The stages of a screen's plan in order; stages the plan has no command for are left out.
std::vector<AutoplayStage> autoplayStages(const std::string& screenName, const std::vector<ScriptCommand>& plan);

// The story's level number of a screen (1 to 5), 0 for the main menu or an unknown screen.
int storyLevel(const std::string& screenName);

class AutoplayProgress {
public:
    // The plan of a screen that just came was appended to the player.
    void planAppended(const std::string& screenName, const std::vector<ScriptCommand>& plan);
    // The lines of the stages that have begun since the last call.
    std::vector<std::string> linesDue(const ScriptPlayer& player, double gameTimeSec);

private:
    std::string screen_;
    std::vector<AutoplayStage> stages_;
    std::size_t next_ = 0;
    std::size_t planBase_ = 0;      // commands appended before the current plan
    std::size_t appendedTotal_ = 0;
};

}  // namespace wedding
