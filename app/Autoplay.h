#pragma once
// Plays the story like a child would: for each screen that enters the stage
// it queues that screen's plan (waits, taps and drags at the nodes it names,
// the same input a finger would give). A screen without a plan ends the
// autoplay. Plans only touch; they never set game state.

#include <string>
#include <vector>

#include "app/Script.h"

namespace wedding {

// The plan for a screen (by its class name), or empty when there is none.
std::vector<ScriptCommand> autoplayPlan(const std::string& screenName);

// One progress line for a screen ("autoplay: MainMenu: wait for the intro, press play").
std::string autoplayProgress(const std::string& screenName);

}  // namespace wedding
