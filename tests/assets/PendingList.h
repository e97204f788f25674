#pragma once
// The contract files not delivered yet: glob patterns from tools/assets/pending.txt.

#include <string>
#include <vector>

namespace assetcheck {

// Glob match where '*' runs over any characters (also '/') and '?' is one character.
bool globMatch(const std::string& pattern, const std::string& name);

struct PendingList {
    std::vector<std::string> patterns;
    // Reads one pattern a line; '#' starts a comment line; blank lines are skipped.
    static PendingList read(const std::string& path);
    // True when a pattern covers the name.
    bool covers(const std::string& name) const;
};

}  // namespace assetcheck
