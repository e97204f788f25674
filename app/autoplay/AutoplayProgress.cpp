/*
 * Builds the texts of the autoplay's lines and returns them without printing or keeping any state.
 * The stage and failure lines share stageHead, which asks storyLevel whether to name a level.
 */
#include "app/autoplay/AutoplayProgress.h"

#include <cstdio>

#include "levels/Levels.h"

namespace wedding {

namespace {

// "level 2 GamePlaySceneBreakfast, stage 3/9", or "MainMenu, stage 1/1" off the levels.
std::string stageHead(const std::string& screenName, std::size_t stage, std::size_t stages) {
    const int level = storyLevel(screenName);
    // Only the head goes through the fixed buffer; labels and reasons are joined as strings, so
    // they are not cut.
    char head[200];
    if (level > 0)
        std::snprintf(head, sizeof head, "level %d %s, stage %zu/%zu", level, screenName.c_str(), stage,
                      stages);
    else
        std::snprintf(head, sizeof head, "%s, stage %zu/%zu", screenName.c_str(), stage, stages);
    return head;
}

std::string seconds(double t) {
    char text[48];
    std::snprintf(text, sizeof text, "t %.1f s", t);
    return text;
}

}  // namespace

int storyLevel(const std::string& screenName) {
    const LevelEntry* level = levels::byScene(screenName);
    // A screen that is not in the level list gives 0, which makes stageHead leave out "level N".
    return level ? level->number : 0;
}

std::string screenLine(const std::string& screenName, const std::vector<std::string>& stages) {
    std::string line = "autoplay: " + screenName + ": ";
    // The comma goes before each label but the first, so none trails at the end.
    for (std::size_t i = 0; i < stages.size(); ++i) line += (i ? ", " : "") + stages[i];
    return line;
}

std::string stageDoneLine(const std::string& screenName, std::size_t stage, std::size_t stages,
                          const std::string& label, double gameTimeSec) {
    return "autoplay: " + stageHead(screenName, stage, stages) + ": " + label + " (" + seconds(gameTimeSec) +
           ")";
}

std::string failureLine(const std::string& screenName, std::size_t stage, std::size_t stages,
                        const std::string& label, const std::string& why, double gameTimeSec,
                        const std::string& where) {
    // Without a place the last bracket holds just the time, "(t 3.0 s)"; with one it reads "(t 3.0
    // s, story.txt)".
    return "autoplay: failed at " + stageHead(screenName, stage, stages) + " (" + label + "): " + why + " (" +
           seconds(gameTimeSec) + (where.empty() ? "" : ", " + where) + ")";
}

}  // namespace wedding
