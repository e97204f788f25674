#pragma once
// Where files come from: asset roots searched through an ordered list of
// search paths, and the writable directory (settings store, photo, downloads).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    // Base directories that hold the assets, tried in order.
    void setAssetRoots(std::vector<std::string> roots);
    const std::vector<std::string>& assetRoots() const { return roots_; }

    // Appends a search path (relative to each root) at the end of the list.
    // The list always starts with the root itself ("").
    void addSearchPath(const std::string& path);
    // Drops every search path but the root itself.
    void resetSearchPaths();
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // Full path of an asset name: an absolute path that exists is kept, else
    // each root joined with each search path and the name, in order.
    // Returns "" when nothing exists. Results are cached.
    std::string fullPathFor(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }
    // True when the name is not here yet but on its way (the browser's packages, Packages.h).
    bool isComing(const std::string& name) const;
    // Forgets the names looked up in vain: files came since (Packages.h).
    void forgetMisses();

    // The writable directory, always ending with '/'. Created when set.
    const std::string& writablePath() const { return writable_; }
    // False, with the reason in `why`, when the folder cannot be made or searched.
    // Stale temporary files of ours found there are removed (TempFiles.h).
    bool setWritablePath(const std::string& dir, std::string* why = nullptr);
    // The desktop default: $XDG_DATA_HOME/<folder> (an absolute one) or
    // ~/.local/share/<folder>, the folder named by the game's identity (Identity.h).
    static std::string defaultWritablePath();

    // Whole file contents of an asset name (or absolute path); nullopt when unreadable.
    std::optional<std::string> readText(const std::string& name) const;
    std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
    // Calls `observer(fullPath)` for each file readText/readBytes read (the bench lists what a screen loads); {} stops.
    void setReadObserver(std::function<void(const std::string& fullPath)> observer) { observer_ = std::move(observer); }

private:
    std::vector<std::string> roots_;
    std::vector<std::string> searchPaths_{""};
    std::string writable_;
    mutable std::unordered_map<std::string, std::string> cache_;
    std::function<void(const std::string&)> observer_;
};

}  // namespace engine
