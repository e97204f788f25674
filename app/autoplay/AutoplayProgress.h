#pragma once
// The autoplay's lines on standard error, read by people and by outside checks:
//   autoplay: GamePlaySceneBreakfast: the shelf, the batter, ...          a screen's plan begins
//   autoplay: level 2 GamePlaySceneBreakfast, stage 3/9: the oven (t 301.4 s)   a stage is done
//   autoplay: failed at level 2 GamePlaySceneBreakfast, stage 3/9 (the oven): no anim name=OvenRun
//             within 20 s (t 321.4 s, level2.plan line 40)                  the run stops, status 4
// The main menu's stages read "autoplay: MainMenu, stage 1/1: ...".

#include <cstddef>
#include <string>
#include <vector>

namespace wedding {

// The story's level number of a screen (1 to 5), 0 for the main menu or an unknown screen.
int storyLevel(const std::string& screenName);

// "autoplay: SCREEN: label, label, ..." as a screen's plan begins.
std::string screenLine(const std::string& screenName, const std::vector<std::string>& stages);
// "autoplay: level N SCREEN, stage K/M: LABEL (t T s)" as a stage is done.
std::string stageDoneLine(const std::string& screenName, std::size_t stage, std::size_t stages,
                          const std::string& label, double gameTimeSec);
// "autoplay: failed at level N SCREEN, stage K/M (LABEL): WHY (t T s, WHERE)".
std::string failureLine(const std::string& screenName, std::size_t stage, std::size_t stages,
                        const std::string& label, const std::string& why, double gameTimeSec,
                        const std::string& where);

}  // namespace wedding
