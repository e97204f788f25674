/*
 * Turns asset names into paths and parsed layouts for the tests. A lookup runs from candidates
 * through resolve to layout, which remembers the outcome, found or not, under the asset name.
 * children and find then walk the parsed documents and return pointers into them or into the
 * caller's node. Pointers into cached layouts last as long as the tree, because entries are only
 * added to a std::map, which never moves them.
 */
#include "assets/AssetTree.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace assetcheck {

namespace fs = std::filesystem;

// The empty first entry stands for the root, and the others end in a slash because candidates
// joins the pieces by plain concatenation.
const std::vector<std::string>& searchPaths() {
    static const std::vector<std::string> paths{"", "Armatures/", "misc/", "scenes/", "sounds/", "starsPop/",
                                                "promotion/"};
    return paths;
}

AssetTree::AssetTree(std::string root) : root_(std::move(root)) {
    if (!root_.empty() && root_.back() != '/') root_ += '/';
}

std::vector<std::string> AssetTree::candidates(const std::string& name) const {
    std::vector<std::string> found;
    if (name.empty()) return found;
    std::error_code ec;
    for (const auto& sp : searchPaths()) {
        std::string path = root_ + sp + name;
        // The error_code overload returns false where the plain one could throw, so a failed
        // lookup counts as no match.
        if (fs::is_regular_file(path, ec)) found.push_back(path);
    }
    return found;
}

std::string AssetTree::resolve(const std::string& name) const {
    auto found = candidates(name);
    return found.empty() ? std::string() : found.front();
}

const json* AssetTree::layout(const std::string& name) const {
    auto it = layouts_.find(name);
    if (it == layouts_.end()) {
        std::optional<json> doc;
        std::string path = resolve(name);
        if (!path.empty()) {
            json parsed = json::parse(readFile(path), nullptr, false);
            if (!parsed.is_discarded() && parsed.is_object() && parsed.contains("root")) doc = std::move(parsed);
        }
        // A failed load is stored as an empty optional, so the same name is not searched for
        // again.
        it = layouts_.emplace(name, std::move(doc)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::vector<const json*> AssetTree::children(const json& node) const {
    std::vector<const json*> out;
    if (node.value("type", std::string("node")) == "layout") {
        if (const json* nested = layout(node.value("file", std::string()))) {
            const json& root = (*nested)["root"];
            if (auto it = root.find("children"); it != root.end() && it->is_array())
                for (const auto& c : *it) out.push_back(&c);
        }
    }
    // The node's own children follow the nested file's, so find prefers the nested one when both
    // share a name.
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        for (const auto& c : *it) out.push_back(&c);
    }
    return out;
}

const json* AssetTree::find(const json& from, const std::string& path) const {
    const json* at = &from;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        const json* next = nullptr;
        for (const json* c : children(*at)) {
            if (c->value("name", std::string()) == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, head)) return std::nullopt;
    // Width and height are big-endian at bytes 16 and 20: 00 00 03 C0 gives 3 * 256 + 192 = 960.
    auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    return std::make_pair(be32(16), be32(20));
}

}  // namespace assetcheck
