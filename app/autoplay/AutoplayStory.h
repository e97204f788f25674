#pragma once
// The autoplay's story as data: a folder (autoplay/, installed beside the
// assets) holding "story.txt", the screens in the order the story meets them
// with the plans played on each, and one ".plan" file per level, menu and
// popup. A plan is an input script with three more lines: "stage LABEL"
// begins a stage, "await SIGNAL [within S]" holds the plan until the signal
// comes, and "done SIGNAL [within S]" ends the stage when it comes. See README
// "Autoplay plans".

#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplaySignal.h"
#include "app/input/Script.h"

namespace wedding {

struct PlanStep {
    enum class Kind { Input, Stage, Await, Done };
    Kind kind = Kind::Input;
    ScriptCommand input;    // Input
    std::string label;      // Stage
    AutoplaySignal signal;  // Await, Done
    double withinSec = 0;   // Await, Done: how long the signal may take
    std::string where;      // "level1.plan line 12", for messages
};

// One screen of the story and what is played on it.
struct StoryVisit {
    std::string screen;
    std::vector<std::string> plans;  // plan names, played one after the other
    std::vector<PlanStep> steps;
    std::vector<std::string> stages() const;  // the stage labels in order
};

struct Story {
    std::vector<StoryVisit> visits;
    // The first visit of a screen, or null.
    const StoryVisit* firstVisit(const std::string& screen) const;
    // The touches and waits of the first visit of a screen, without its signals.
    std::vector<ScriptCommand> gestures(const std::string& screen) const;
};

// How long an await or done waits when its line names no time.
inline constexpr double kDefaultWithinSec = 30;

// Parses one plan; `name` is used in messages. On error returns nullopt and sets `error`
// to "NAME.plan line N: ...".
std::optional<std::vector<PlanStep>> parsePlan(const std::string& name, const std::string& text,
                                               std::string& error);

// Reads story.txt and every plan it names from `dir`.
std::optional<Story> loadStory(const std::string& dir, std::string& error);

}  // namespace wedding
