/*
 * Reads glob patterns from a text file and tells whether a name matches one of them. A file that
 * can't be opened gives an empty list, which covers nothing.
 */
#include "assets/PendingList.h"

#include <fstream>

namespace assetcheck {

bool globMatch(const std::string& pattern, const std::string& name) {
    size_t p = 0, n = 0, star = std::string::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string::npos) {
            // On a mismatch, go back to the last star and let it take one more character. With
            // "*ab" on "aab", the try from the first 'a' fails at the second, so matching restarts
            // from there and succeeds.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

PendingList PendingList::read(const std::string& path) {
    PendingList list;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        list.patterns.push_back(line);
    }
    return list;
}

bool PendingList::covers(const std::string& name) const {
    for (const auto& p : patterns)
        if (globMatch(p, name)) return true;
    return false;
}

}  // namespace assetcheck
