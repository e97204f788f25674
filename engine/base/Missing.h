#pragma once
// What happens when an asset (node, animation, picture, sound, particle file,
// layout file) cannot be found. The feature stays inert; the miss is logged
// once per (kind, name) and traced as a "missing" event. In strict mode (tests
// and demos) any miss also marks the run as failed: the main loop ends with a
// non-zero exit status and a message naming the miss.

#include <string>

namespace engine {

// Reports a miss. `kind` is one of "node", "animation", "frame", "picture",
// "sound", "particle", "layout", "file".
void reportMissing(const std::string& kind, const std::string& name);

void setStrictAssets(bool strict);
bool strictAssets();

// True once a miss happened in strict mode; firstStrictMiss names it.
bool strictMissHappened();
std::string firstStrictMiss();

// Forgets the misses already logged (tests start each case clean).
void resetMissing();

}  // namespace engine
