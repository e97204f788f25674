/*
 * Keeps one process-wide record of the (kind, name) pairs already reported, so a repeated miss
 * returns before it reaches the log, the trace or the strict flag.
 */
#include "engine/base/Missing.h"

#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace engine {

namespace {
struct State {
    bool strict = false;
    std::set<std::pair<std::string, std::string>> seen;
    std::string firstStrict;
    bool strictMiss = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void reportMissing(const std::string& kind, const std::string& name) {
    State& s = state();
    if (!s.seen.insert({kind, name}).second) return;
    log("missing %s: %s", kind.c_str(), name.c_str());
    trace::emit("missing", {{"kind", kind}, {"name", name}});
    // Later strict misses leave firstStrict alone, so it names the earliest one.
    if (s.strict && !s.strictMiss) {
        s.strictMiss = true;
        s.firstStrict = kind + " " + name;
    }
}

void setStrictAssets(bool strict) { state().strict = strict; }
bool strictAssets() { return state().strict; }
bool strictMissHappened() { return state().strictMiss; }
std::string firstStrictMiss() { return state().firstStrict; }

// The strict switch keeps its value; only the record of misses is emptied.
void resetMissing() {
    State& s = state();
    s.seen.clear();
    s.strictMiss = false;
    s.firstStrict.clear();
}

}  // namespace engine
