#pragma once
// The headless loop: frames stepped on virtual time as fast as they go, the
// input from the script, the monkey or the autoplay, until the run ends.

#include "app/run/Session.h"

namespace wedding {

// Steps frames until the run must stop; returns its exit status.
int runHeadless(Session& s);

}  // namespace wedding
