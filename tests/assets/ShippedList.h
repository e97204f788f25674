#pragma once
// The list of the files the game ships (tools/assets/shipped.txt, written by
// tools/assets/list-shipped): paths from assets/, one a line.

#include <string>
#include <vector>

namespace assetcheck {

struct ShippedList {
    std::vector<std::string> paths;  // sorted
    // The list as written; empty when there is none.
    static ShippedList read(const std::string& file);
    // What the asset tree holds now.
    static ShippedList ofTree(const std::string& root);
    // True when the name is found as the game looks for it (through the search paths).
    bool resolves(const std::string& name) const;
};

}  // namespace assetcheck
