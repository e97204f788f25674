/*
 * Keeps the newest kCap photos as PNG files in one folder, with no index: a photo's place in time
 * is read back from its name alone. nameFor writes those names and placeOf parses them, so the two
 * must change together. keep copies a photo in under a fresh name, then deletes the oldest beyond
 * the cap; photos lists what is there, newest first. Files with other names are neither listed nor
 * counted.
 */
#include "parents/Album.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Browser.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TempFiles.h"

namespace album {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "photo-";
constexpr std::size_t kStampSize = 17;  // 2025-06-01-143005

// Where a photo's name puts it in time: its stamp, then its number within that second.
struct Place {
    std::string stamp;
    int number = 1;
    // Stamps are zero-padded from year to second, so their text order is their order in time.
    // Numbers compare as integers: 10 follows 9, which as text it would not.
    bool operator<(const Place& o) const { return stamp != o.stamp ? stamp < o.stamp : number < o.number; }
};

// The place of one of ours, or false for any other file.
bool placeOf(const std::string& name, Place& place) {
    if (name.size() < kPrefix.size() + kStampSize + 4 || name.compare(0, kPrefix.size(), kPrefix) != 0 ||
        name.compare(name.size() - 4, 4, ".png") != 0)
        return false;
    place.stamp = name.substr(kPrefix.size(), kStampSize);
    // What stands between stamp and extension: photo-2025-06-01-143005-2.png has 29 characters,
    // and 29 - 4 - 6 - 17 = 2 leaves "-2".
    const std::string rest = name.substr(kPrefix.size() + kStampSize, name.size() - 4 - kPrefix.size() - kStampSize);
    place.number = 1;
    if (rest.empty()) return true;
    if (rest.size() < 2 || rest[0] != '-' || !std::all_of(rest.begin() + 1, rest.end(), ::isdigit)) return false;
    place.number = std::atoi(rest.c_str() + 1);
    // The first photo of a second carries no number, so a name ending in -1 or -0 is not one
    // nameFor writes and is refused.
    return place.number > 1;
}

// Our photos, oldest first.
std::vector<std::pair<Place, fs::path>> inOrder(const std::string& dir) {
    std::vector<std::pair<Place, fs::path>> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        Place place;
        if (entry.is_regular_file(ec) && placeOf(entry.path().filename().string(), place))
            found.emplace_back(place, entry.path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return found;
}

std::string nowStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    return stamp;
}

std::string nameFor(const std::string& stamp, int number) {
    return std::string(kPrefix) + stamp + (number > 1 ? "-" + std::to_string(number) : "") + ".png";
}

// The folder, made when missing; false when something else stands at its name (a file, a link).
bool ready(const std::string& dir) {
    std::error_code ec;
    // parent_path only drops the trailing slash that folder adds; with the slash, a link would be
    // followed and pass as a directory.
    fs::file_status status = fs::symlink_status(fs::path(dir).parent_path(), ec);
    if (!fs::exists(status)) return fs::create_directory(fs::path(dir).parent_path(), ec);
    return fs::is_directory(status);
}

// Writes a temporary file beside the target and renames it, so the target's name never shows a
// half-written photo. An empty photo counts as a failure.
bool copyInto(const std::string& from, const std::string& target) {
    std::ifstream in(from, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) return false;
    engine::TempFile temp = engine::createTempBeside(target);
    if (temp.fd < 0) return false;
    std::size_t done = 0;
    // write may take only part of the bytes, so it goes on from where it stopped; an error leaves
    // done short and whole false.
    while (done < bytes.size()) {
        const ssize_t n = ::write(temp.fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    const bool whole = done == bytes.size() && !bytes.empty() && ::fsync(temp.fd) == 0;
    ::close(temp.fd);
    if (!whole || std::rename(temp.path.c_str(), target.c_str()) != 0) {
        std::remove(temp.path.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::string folder() {
    const std::string& writable = engine::FileUtils::instance().writablePath();
    return writable.empty() ? "" : writable + "album/";
}

bool keep(const std::string& photo) {
    const std::string dir = folder();
    if (dir.empty()) return false;
    if (!ready(dir)) {
        engine::log("album: %s is not a folder; the photo is not kept", dir.c_str());
        return false;
    }
    // What a run killed while keeping one left.
    engine::sweepStaleTemps(dir);
    const std::string stamp = nowStamp();
    // After the last of this second, never in a gap an oldest one left: names keep the order kept.
    int number = 1;
    // With numbers 1 and 3 left from this second, the new photo gets 4, not the free 2.
    for (const auto& [place, path] : inOrder(dir))
        if (place.stamp == stamp) number = std::max(number, place.number + 1);
    std::error_code ec;
    while (fs::exists(fs::symlink_status(dir + nameFor(stamp, number), ec))) ++number;
    if (!copyInto(photo, dir + nameFor(stamp, number))) {
        engine::log("album: cannot keep %s in %s", photo.c_str(), dir.c_str());
        return false;
    }
    auto kept = inOrder(dir);
    // Adding kCap to i avoids subtracting from an unsigned size, which would wrap below the cap.
    // Were the cap 3, five photos would lose indexes 0 and 1, the oldest.
    for (std::size_t i = 0; i + kCap < kept.size(); ++i) fs::remove(kept[i].second, ec);
    engine::browser::persistFiles();
    return true;
}

std::vector<std::string> photos() {
    std::vector<std::string> out;
    const std::string dir = folder();
    if (dir.empty()) return out;
    // A folder not made yet gives an empty list, since the directory iterator in inOrder puts the
    // error in ec and ends at once.
    auto kept = inOrder(dir);
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) out.push_back(it->second.string());
    return out;
}

}  // namespace album
