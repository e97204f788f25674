#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/settings/SettingsDb.h"

namespace fs = std::filesystem;

namespace engine::settings {
namespace {

// UTC time to the millisecond, so names sort by age.
std::string stamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t secs = std::chrono::system_clock::to_time_t(now);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    char out[40];
    std::snprintf(out, sizeof out, "%s-%03lld", buf, static_cast<long long>(ms));
    return out;
}

// Keeps the newest `keep`, and the biggest of the older ones when it is
// bigger than all of those: a row of small fresh files moved aside must not
// rotate out the last copy that held the player's values.
void dropOldest(const fs::path& path, int keep) {
    std::error_code ec;
    const std::string prefix = path.filename().string() + ".";
    std::vector<fs::path> aside;
    fs::directory_iterator it(path.parent_path().empty() ? "." : path.parent_path(), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".corrupt")) aside.push_back(it->path());
    }
    std::sort(aside.begin(), aside.end(), std::greater<>());
    const std::size_t kept = std::min(aside.size(), static_cast<std::size_t>(std::max(keep, 0)));
    auto size = [&](const fs::path& p) {
        std::uintmax_t n = fs::file_size(p, ec);
        return ec ? 0 : n;
    };
    std::uintmax_t biggestKept = 0;
    for (std::size_t i = 0; i < kept; ++i) biggestKept = std::max(biggestKept, size(aside[i]));
    std::size_t spare = aside.size();
    for (std::size_t i = kept; i < aside.size(); ++i)
        if (size(aside[i]) > biggestKept && (spare == aside.size() || size(aside[i]) > size(aside[spare]))) spare = i;
    for (std::size_t i = kept; i < aside.size(); ++i) {
        if (i == spare) continue;
        fs::remove(aside[i], ec);
        fs::remove(aside[i].string() + "-wal", ec);
    }
}

}  // namespace

std::string moveAside(const std::string& pathText, int keep) {
    const fs::path path(pathText);
    std::error_code ec;
    std::string target = pathText + "." + stamp() + ".corrupt";
    for (int n = 1; fs::exists(target, ec); ++n) target = pathText + "." + stamp() + "-" + std::to_string(n) + ".corrupt";
    fs::rename(path, target, ec);
    if (ec) return "";
    // A WAL left beside a new file would belong to the old one; keep it with it.
    fs::rename(pathText + "-wal", target + "-wal", ec);
    fs::remove(pathText + "-shm", ec);
    dropOldest(path, keep);
    return target;
}

}  // namespace engine::settings
