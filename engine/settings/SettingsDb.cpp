#include "engine/settings/SettingsDb.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

namespace engine::settings {
namespace {

// Marks our files, so another program's database is never taken for a settings file.
constexpr int kApplicationId = 0x57454453;  // "WEDS"
const std::string kStampId = "PRAGMA application_id=" + std::to_string(kApplicationId);
constexpr int kSchemaVersion = 1;
// The one table, as this game creates it: a file holding anything else is not ours to trust.
constexpr const char* kCreateTable =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK(type BETWEEN 0 AND 2), value) WITHOUT ROWID";

// Runs a constant statement to its end; `firstText` gets column 0 of the first row.
int runConstant(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && firstText) {
            const unsigned char* t = sqlite3_column_text(stmt, 0);
            *firstText = t ? reinterpret_cast<const char*>(t) : "";
        }
        first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

long long pragmaNumber(sqlite3* db, const char* sql) {
    std::string text;
    if (runConstant(db, sql, &text) != SQLITE_OK) return -1;
    return std::atoll(text.c_str());
}

// An existing file that cannot be used is moved aside, unless it is only busy
// (another copy of the game holds it): then this run keeps to memory.
OpenFailure failureFor(int rc, bool existed) {
    int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || !existed) return OpenFailure::Unavailable;
    return OpenFailure::Corrupt;
}

std::string message(sqlite3* db, int rc) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

}  // namespace

std::unique_ptr<SettingsDb> SettingsDb::open(const std::string& path, SettingMap& out,
                                             OpenFailure& failure, std::string& why) {
    std::unique_ptr<SettingsDb> self(new SettingsDb());
    failure = OpenFailure::None;
    auto fail = [&](OpenFailure f, std::string text) {
        failure = f;
        why = std::move(text);
        return nullptr;
    };

    const bool existed = std::filesystem::exists(path);
    int rc = sqlite3_open_v2(path.c_str(), &self->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(failureFor(rc, existed), message(self->db_, rc));
    sqlite3_extended_result_codes(self->db_, 1);
    // Another copy of the game may hold the file for a moment.
    sqlite3_busy_timeout(self->db_, 2000);

    // Most broken files fail right here, on the first read of the header.
    std::string mode;
    rc = runConstant(self->db_, "PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return fail(failureFor(rc, existed), message(self->db_, rc));
    if (mode != "wal") return fail(OpenFailure::Unavailable, "no WAL journal (" + mode + ")");

    std::string check;
    rc = runConstant(self->db_, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK || check != "ok")
        return fail(OpenFailure::Corrupt, rc != SQLITE_OK ? message(self->db_, rc) : "quick_check: " + check);

    // A damaged header can make SQLite open the file read-only (a write
    // version above 2): every later write would fail and nothing would be kept.
    if (sqlite3_db_readonly(self->db_, "main") == 1) {
        if (::access(path.c_str(), W_OK) != 0) return fail(OpenFailure::Unavailable, "the file is read-only");
        return fail(OpenFailure::Corrupt, "the header makes the file read-only");
    }

    // In WAL mode NORMAL never corrupts, and a commit is in the OS before it
    // returns, so killing the process loses nothing; only a power cut may
    // drop the last few commits. It spares an fsync on every write.
    runConstant(self->db_, "PRAGMA synchronous=NORMAL");

    if (pragmaNumber(self->db_, "SELECT count(*) FROM sqlite_schema") == 0) {
        // One transaction, so a kill half-way never leaves a file that looks foreign.
        rc = runConstant(self->db_, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK)
            rc = runConstant(self->db_, kCreateTable);
        if (rc == SQLITE_OK) rc = runConstant(self->db_, kStampId.c_str());
        if (rc == SQLITE_OK) rc = runConstant(self->db_, "PRAGMA user_version=1");
        if (rc == SQLITE_OK) rc = runConstant(self->db_, "COMMIT");
        if (rc != SQLITE_OK) return fail(OpenFailure::Unavailable, message(self->db_, rc));
    } else if (pragmaNumber(self->db_, "PRAGMA application_id") != kApplicationId ||
               pragmaNumber(self->db_, "PRAGMA user_version") != kSchemaVersion) {
        return fail(OpenFailure::Corrupt, "not a settings file of this game");
    }
    // A damaged schema may still read: a column, key or trigger changed would
    // refuse writes or keep two values of one key.
    std::string schema;
    if (pragmaNumber(self->db_, "SELECT count(*) FROM sqlite_schema") != 1 ||
        runConstant(self->db_, "SELECT sql FROM sqlite_schema WHERE type='table' AND name='settings'", &schema) !=
            SQLITE_OK ||
        schema != kCreateTable)
        return fail(OpenFailure::Corrupt, "the settings table is not the game's");

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(self->db_, "SELECT key, type, value FROM settings", -1, &select, nullptr);
    if (rc != SQLITE_OK) return fail(OpenFailure::Corrupt, "wrong schema: " + message(self->db_, rc));
    SettingMap loaded;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        SettingValue v;
        v.type = static_cast<SettingType>(sqlite3_column_int(select, 1));
        if (v.type == SettingType::String) {
            const unsigned char* t = sqlite3_column_text(select, 2);
            v.text.assign(t ? reinterpret_cast<const char*>(t) : "",
                          static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
        } else {
            v.number = sqlite3_column_int64(select, 2);
        }
        loaded[std::move(key)] = std::move(v);
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return fail(OpenFailure::Corrupt, message(self->db_, rc));

    rc = sqlite3_prepare_v3(self->db_, "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)", -1,
                            SQLITE_PREPARE_PERSISTENT, &self->upsert_, nullptr);
    if (rc != SQLITE_OK) return fail(OpenFailure::Corrupt, "wrong schema: " + message(self->db_, rc));

    // One write, undone: a file that reads but refuses writes would keep nothing from now on.
    rc = runConstant(self->db_, "SAVEPOINT probe");
    if (rc == SQLITE_OK) {
        std::string refused;
        if (!self->write("", SettingValue{}, refused)) rc = sqlite3_extended_errcode(self->db_);
        runConstant(self->db_, "ROLLBACK TO probe");
        runConstant(self->db_, "RELEASE probe");
    }
    if (rc != SQLITE_OK) return fail(failureFor(rc, existed), "writes fail: " + message(self->db_, rc));

    out = std::move(loaded);
    return self;
}

SettingsDb::~SettingsDb() {
    sqlite3_finalize(upsert_);
    // The last connection checkpoints the WAL into the main file and removes it.
    if (db_) sqlite3_close(db_);
}

bool SettingsDb::write(const std::string& key, const SettingValue& value, std::string& why) {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.type));
    if (value.type == SettingType::String)
        sqlite3_bind_text(upsert_, 3, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_int64(upsert_, 3, value.number);
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_DONE) return true;
    why = sqlite3_errmsg(db_);
    const int primary = sqlite3_extended_errcode(db_) & 0xff;
    damaged_ = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    return false;
}

}  // namespace engine::settings
