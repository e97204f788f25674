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

void dropOldest(const fs::path& path, int keep) {
    std::error_code ec;
    const std::string prefix = path.filename().string() + ".";
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".corrupt")) aside.push_back(entry.path());
    }
    std::sort(aside.begin(), aside.end(), std::greater<>());
    for (std::size_t i = static_cast<std::size_t>(std::max(keep, 0)); i < aside.size(); ++i) {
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
