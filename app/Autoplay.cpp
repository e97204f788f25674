#include "app/Autoplay.h"

#include <map>

namespace wedding {

namespace {

struct Plan {
    const char* progress;
    const char* script;  // in the input-script language
};

// One entry per screen, in story order.
const std::map<std::string, Plan>& plans() {
    static const std::map<std::string, Plan> table = {
        {"MainMenu", {"wait for the intro, press play", "wait 3\ntap @playBtn\nwait 1\n"}},
    };
    return table;
}

}  // namespace

std::vector<ScriptCommand> autoplayPlan(const std::string& screenName) {
    auto it = plans().find(screenName);
    if (it == plans().end()) return {};
    std::string error;
    auto script = parseScript(it->second.script, error);
    return script ? script->commands : std::vector<ScriptCommand>{};
}

std::string autoplayProgress(const std::string& screenName) {
    auto it = plans().find(screenName);
    return "autoplay: " + screenName + ": " + (it == plans().end() ? "no plan, stopping" : it->second.progress);
}

}  // namespace wedding
