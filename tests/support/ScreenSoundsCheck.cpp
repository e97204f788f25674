/*
 * Walks a trace once, in event order, and collects faults as text instead of stopping at the
 * first. Two pieces of state carry the check: the screens already left and the loops still
 * sounding. An effect is judged against the first when it starts, and a scene event compares the
 * two.
 */
#include "support/ScreenSoundsCheck.h"

#include <map>
#include <set>

namespace story {

using nlohmann::json;

ScreenSoundsCheck checkScreenSounds(const std::vector<json>& trace) {
    ScreenSoundsCheck check;
    std::set<long long> left;           // screens begun to be left
    std::map<long long, json> looping;  // id -> its effect event, until a stop reaches it
    const auto fault = [&check](const json& e, const std::string& what) {
        check.faults.push_back("t " + std::to_string(e.value("t", 0.0)) + ": " + what);
    };
    double lastT = 0;
    for (const json& e : trace) {
        // The monkey opens the game again after a quit: a new life, counting its screens from 1.
        if (const double t = e.value("t", 0.0); t < lastT) {
            // Screen numbers repeat in the new life, so a kept 1 would fault its first screen's
            // effects. Time falling from 42.0 to 0.5 lands here; equal times do not.
            left.clear();
            looping.clear();
            lastT = t;
        } else {
            lastT = t;
        }
        const std::string ev = e.value("ev", "");
        if (ev == "leave") {
            left.insert(e.value("screen", 0LL));
            ++check.leaves;
        } else if (ev == "effect") {
            const long long screen = e.value("screen", 0LL);
            if (screen == 0)
                fault(e, "effect " + e.dump() + " is no screen's");
            else if (left.count(screen))
                fault(e, "effect " + e.dump() + " started after its screen began to be left");
            // A loop without a nonzero id is neither tracked nor counted, as stops are matched by
            // id. A loop faulted above is still tracked.
            if (e.value("loop", false) && e.value("id", 0LL) != 0) {
                looping[e["id"].get<long long>()] = e;
                ++check.loops;
            }
        } else if (ev == "effect-stop") {
            looping.erase(e.value("id", 0LL));
        } else if (ev == "effects-stop-all") {
            looping.clear();
        } else if (ev == "effects-stop") {
            for (auto it = looping.begin(); it != looping.end();)
                it = it->second.value("screen", 0LL) == e.value("screen", 0LL) ? looping.erase(it) : std::next(it);
        } else if (ev == "scene") {
            for (auto it = looping.begin(); it != looping.end();) {
                // Loops of a screen with no leave event yet may play on across the scene change.
                if (!left.count(it->second.value("screen", 0LL))) {
                    ++it;
                    continue;
                }
                fault(e, "looping effect " + it->second.dump() + " still plays as " + e.value("name", "") + " comes");
                it = looping.erase(it);  // told once
            }
        }
    }
    return check;
}

}  // namespace story
