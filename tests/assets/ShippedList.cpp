/*
 * Builds a sorted list of asset paths, from a written list or from the folder itself, and looks
 * names up in it under the search folders.
 */
#include "assets/ShippedList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "assets/AssetTree.h"

namespace assetcheck {

namespace fs = std::filesystem;

ShippedList ShippedList::read(const std::string& file) {
    ShippedList list;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) list.paths.push_back(line);
    std::sort(list.paths.begin(), list.paths.end());
    return list;
}

ShippedList ShippedList::ofTree(const std::string& root) {
    ShippedList list;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) list.paths.push_back(fs::relative(e.path(), root).generic_string());
    std::sort(list.paths.begin(), list.paths.end());
    return list;
}

// The binary search needs paths sorted, so sort again after adding to it. Folder and name are
// joined as they are, with no slash put between.
bool ShippedList::resolves(const std::string& name) const {
    return std::any_of(searchPaths().begin(), searchPaths().end(), [&](const std::string& folder) {
        return std::binary_search(paths.begin(), paths.end(), folder + name);
    });
}

}  // namespace assetcheck
