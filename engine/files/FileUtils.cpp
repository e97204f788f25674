/*
 * Turns asset names into paths on disk, reads whole files and sets up the writable folder. A name
 * is tried under the asset roots and search paths, and the answer, found or not, goes into one
 * cache that later lookups and reads share. Changing the roots, the search paths or the writable
 * folder empties that cache, since an old answer could hide a file the new setting would find.
 * isComing walks the same candidates but asks the packages about them, not the disk.
 */
#include "engine/files/FileUtils.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Identity.h"
#include "engine/base/Log.h"
#include "engine/files/Packages.h"
#include "engine/files/TempFiles.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// An empty string stays empty: a slash added there would turn a relative candidate into one that
// starts at the file system's root.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}
// The error_code form makes a path that cannot be examined count as no file instead of throwing.
bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}
}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setAssetRoots(std::vector<std::string> roots) {
    roots_.clear();
    for (auto& r : roots) roots_.push_back(withSlash(r));
    cache_.clear();
}

void FileUtils::addSearchPath(const std::string& path) {
    searchPaths_.push_back(withSlash(path));
    cache_.clear();
}

void FileUtils::resetSearchPaths() {
    searchPaths_.assign(1, "");
    cache_.clear();
}

// Root order outweighs search path order: with roots "a/", "b/" and search paths "", "hd/", the
// name x.png is tried as a/x.png, a/hd/x.png, b/x.png, b/hd/x.png.
std::string FileUtils::fullPathFor(const std::string& name) const {
    if (name.empty()) return "";
    // Absolute paths (photo, downloads) may appear at any time: never cached.
    if (name.front() == '/') return isFile(name) ? name : std::string();
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    std::string found;
    for (const auto& root : roots_) {
        for (const auto& sp : searchPaths_) {
            std::string candidate = root + sp + name;
            if (isFile(candidate)) {
                found = candidate;
                break;
            }
        }
        if (!found.empty()) break;
    }
    // A miss is kept too, as "": a file that appears under a root later stays unseen until
    // forgetMisses or a setter drops the entry.
    cache_.emplace(name, found);
    return found;
}

bool FileUtils::isComing(const std::string& name) const {
    if (name.empty()) return false;
    if (name.front() == '/') return packages::coming(name);
    for (const auto& root : roots_)
        for (const auto& sp : searchPaths_)
            if (packages::coming(root + sp + name)) return true;
    return false;
}

void FileUtils::forgetMisses() {
    std::erase_if(cache_, [](const auto& entry) { return entry.second.empty(); });
}

bool FileUtils::setWritablePath(const std::string& dir, std::string* why) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Taken over before the checks below, so writablePath() names this folder even when the call
    // returns false.
    writable_ = withSlash(dir);
    // Files there change under us (photo, downloads): forget cached lookups.
    cache_.clear();
    std::string problem;
    if (!fs::is_directory(dir, ec))
        problem = ec ? ec.message() : "not a folder";
    else if (::access(dir.c_str(), X_OK) != 0)  // nothing in it can be reached (a read-only one can still be read)
        problem = std::strerror(errno);
    if (why) *why = problem;
    // What a killed run was writing there (a download, a photo) is of no use now.
    if (problem.empty())
        if (int n = sweepStaleTemps(dir)) log("files: removed %d unfinished file%s in %s", n, n == 1 ? "" : "s",
                                              writable_.c_str());
    return problem.empty();
}

std::string FileUtils::defaultWritablePath() {
    // The XDG rules ignore a relative XDG_DATA_HOME: it would follow the
    // folder the game was started from.
    const std::string& folder = identity().dataFolder;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return withSlash(xdg) + folder + "/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(home) + ".local/share/" + folder + "/";
    // With neither variable usable, the folder is relative to the one the game was started from.
    return "./" + folder + "-data/";
}

std::optional<std::vector<uint8_t>> FileUtils::readBytes(const std::string& name) const {
    std::string path = fullPathFor(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Told once the file has opened, so a name that is not found or cannot be opened is not
    // reported.
    if (observer_) observer_(path);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    std::string path = fullPathFor(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    if (observer_) observer_(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace engine
