#pragma once
// The SQLite file behind the settings store (internal): opening and checking
// it, loading every row and writing one value per transaction.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/settings/SettingValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::settings {

using SettingMap = std::unordered_map<std::string, SettingValue>;

// Why an open failed: the file is unusable (move it aside) or could not be opened at all.
enum class OpenFailure { None, Corrupt, Unavailable };

class SettingsDb {
public:
    // Opens, checks and loads `path` into `out`. Null on failure, with `failure` and `why` set.
    static std::unique_ptr<SettingsDb> open(const std::string& path, SettingMap& out,
                                            OpenFailure& failure, std::string& why);
    ~SettingsDb();
    SettingsDb(const SettingsDb&) = delete;
    SettingsDb& operator=(const SettingsDb&) = delete;

    // Commits one value (its own transaction). False with `why` on a disk error.
    bool write(const std::string& key, const SettingValue& value, std::string& why);
    // True when the last failed write found the file damaged (not full, not read-only).
    bool lastFailureIsDamage() const { return damaged_; }

private:
    SettingsDb() = default;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool damaged_ = false;
};

// Moves an unusable settings file (and its WAL) aside as "<path>.<UTC time>.corrupt",
// keeping the newest `keep` such files. Returns the new name ("" if the rename failed).
std::string moveAside(const std::string& path, int keep = 3);

}  // namespace engine::settings
