#pragma once
// The committed assets seen the way the game sees them: names resolved through
// the root and the six search paths, layout files parsed once, node paths
// followed through nested layout instances.

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace assetcheck {

using nlohmann::json;

class AssetTree {
public:
    explicit AssetTree(std::string root);

    // Full path of the first match for a name (root, then the search paths), or "".
    std::string resolve(const std::string& name) const;
    // Every existing path a name could mean; more than one is a shadowed name.
    std::vector<std::string> candidates(const std::string& name) const;
    // Parsed layout file by asset name; null when missing or unreadable.
    const json* layout(const std::string& name) const;
    // Children as the loader builds them: a "layout" node gets its file's root children first.
    std::vector<const json*> children(const json& node) const;
    // Node at "a/b/c" below a node ("" is the node itself), or null.
    const json* find(const json& from, const std::string& path) const;

private:
    std::string root_;
    mutable std::map<std::string, std::optional<json>> layouts_;
};

// The game's search paths after the root, in order.
const std::vector<std::string>& searchPaths();
// Pixel size of a PNG read from its header; nullopt if the file is no PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& path);
// Whole file as bytes ("" when unreadable).
std::string readFile(const std::string& path);

}  // namespace assetcheck
