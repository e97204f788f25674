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

// Why an open failed: the file is damaged (move it aside), or it is fine but
// cannot be used now (full disk, read-only, locked, no such folder): keep it.
enum class OpenFailure { None, Corrupt, Unavailable };

class SettingsDb;

struct OpenResult {
    std::unique_ptr<SettingsDb> db;  // null when the file cannot be written to
    OpenFailure failure = OpenFailure::None;
    std::string why;    // the real reason, for one log line
    bool read = false;  // `values` holds the file's values (also when `db` is null)
    SettingMap values;
};

class SettingsDb {
public:
    // Opens, checks and loads `path`; a file that reads but cannot be written
    // still hands back its values. `busyMs`: how long to wait for another
    // copy of the game holding the file.
    static OpenResult open(const std::string& path, int busyMs = 2000);
    // Reads `path` without writing anything (not even the WAL index, as a last
    // resort). False with `why` when the file cannot be read either.
    static bool readOnly(const std::string& path, SettingMap& out, std::string& why);
    ~SettingsDb();
    SettingsDb(const SettingsDb&) = delete;
    SettingsDb& operator=(const SettingsDb&) = delete;

    // Commits one value (its own transaction). False with `why` on a disk error.
    bool write(const std::string& key, const SettingValue& value, std::string& why);
    // Moves what the WAL holds into the main file and empties the WAL, so the main file alone
    // holds every value (where the folder is copied elsewhere file by file).
    void checkpoint();
    // True when the last failed write found the file damaged (not full, not read-only).
    bool lastFailureIsDamage() const { return damaged_; }

private:
    SettingsDb() = default;
    // Ends a transaction a failure left open.
    void rollBack();
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    bool damaged_ = false;
};

// Only SQLite's own verdict on the bytes (not a database, corrupt) counts as damage.
bool isDamage(int sqliteCode);

// Moves an unusable settings file (and its WAL) aside as "<path>.<UTC time>.corrupt",
// keeping the newest `keep` such files (and always the biggest, the last one
// likely to hold values). Returns the new name ("" if the rename failed).
std::string moveAside(const std::string& path, int keep = 3);

}  // namespace engine::settings
