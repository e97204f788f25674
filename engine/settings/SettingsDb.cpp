#include "engine/settings/SettingsDb.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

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

// Only damage SQLite itself finds in the bytes moves a file aside; a full
// disk, an I/O error, a lock, a permission or a missing folder leave it be.
OpenFailure failureFor(int rc, bool existed) {
    return existed && isDamage(rc) ? OpenFailure::Corrupt : OpenFailure::Unavailable;
}

// SQLite's message with the system's reason behind it ("unable to open
// database file (Permission denied)"), taken before anything else clears it.
std::string message(sqlite3* db, int rc) {
    if (!db) return sqlite3_errstr(rc);
    std::string text = sqlite3_errmsg(db);
    if (int err = sqlite3_system_errno(db); err != 0) text += std::string(" (") + std::strerror(err) + ")";
    return text;
}

// Every row of the table; SQLITE_DONE when all were read.
int loadRows(sqlite3* db, SettingMap& out) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &select, nullptr);
    if (rc != SQLITE_OK) return rc;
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
        out[std::move(key)] = std::move(v);
    }
    sqlite3_finalize(select);
    return rc;
}

bool isOurs(sqlite3* db) {
    return pragmaNumber(db, "PRAGMA application_id") == kApplicationId &&
           pragmaNumber(db, "PRAGMA user_version") == kSchemaVersion;
}

// A path as a file: URI (RFC 3986: '%', '?' and '#' would change its meaning).
std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || rc == SQLITE_IOERR_SHORT_READ;
}

OpenResult SettingsDb::open(const std::string& path, int busyMs) {
    OpenResult r;
    std::unique_ptr<SettingsDb> self(new SettingsDb());
    auto fail = [&](OpenFailure f, std::string text) {
        r.failure = f;
        r.why = std::move(text);
        return std::move(r);
    };

    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    int rc = sqlite3_open_v2(path.c_str(), &self->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(failureFor(rc, existed), message(self->db_, rc));
    sqlite3_extended_result_codes(self->db_, 1);
    // Another copy of the game may hold the file for a moment.
    sqlite3_busy_timeout(self->db_, busyMs);

    // Most broken files fail right here, on the first read of the header.
    std::string mode;
    rc = runConstant(self->db_, "PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return fail(failureFor(rc, existed), message(self->db_, rc));
    if (mode != "wal") return fail(OpenFailure::Unavailable, "no WAL journal (" + mode + ")");

    std::string check;
    rc = runConstant(self->db_, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return fail(failureFor(rc, existed), message(self->db_, rc));
    if (check != "ok") return fail(OpenFailure::Corrupt, "quick_check: " + check);

    // SQLite opens a file it may not write read-only. A damaged header can do
    // the same to a writable file (a write version above 2): every later write
    // would fail and nothing would be kept, so that one is moved aside.
    std::string readOnlyWhy;
    if (sqlite3_db_readonly(self->db_, "main") == 1) {
        if (::access(path.c_str(), W_OK) == 0) return fail(OpenFailure::Corrupt, "the header makes the file read-only");
        readOnlyWhy = std::string("the file is read-only (") + std::strerror(errno) + ")";
    }

    // In WAL mode NORMAL never corrupts, and a commit is in the OS before it
    // returns, so killing the process loses nothing; only a power cut may
    // drop the last few commits. It spares an fsync on every write.
    runConstant(self->db_, "PRAGMA synchronous=NORMAL");

    if (pragmaNumber(self->db_, "SELECT count(*) FROM sqlite_schema") == 0) {
        r.read = true;  // nothing stored yet: the defaults are the file's values
        if (!readOnlyWhy.empty()) return fail(OpenFailure::Unavailable, readOnlyWhy);
        // One transaction, so a kill half-way never leaves a file that looks foreign.
        rc = runConstant(self->db_, "BEGIN IMMEDIATE");
        if (rc == SQLITE_OK)
            rc = runConstant(self->db_, kCreateTable);
        if (rc == SQLITE_OK) rc = runConstant(self->db_, kStampId.c_str());
        if (rc == SQLITE_OK) rc = runConstant(self->db_, "PRAGMA user_version=1");
        if (rc == SQLITE_OK) rc = runConstant(self->db_, "COMMIT");
        if (rc != SQLITE_OK) return fail(failureFor(rc, existed), message(self->db_, rc));
    } else if (!isOurs(self->db_)) {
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

    SettingMap loaded;
    rc = loadRows(self->db_, loaded);
    if (rc != SQLITE_DONE) return fail(isDamage(rc) || rc == SQLITE_ERROR ? OpenFailure::Corrupt
                                                                           : OpenFailure::Unavailable,
                                       message(self->db_, rc));
    r.values = std::move(loaded);
    r.read = true;
    if (!readOnlyWhy.empty()) return fail(OpenFailure::Unavailable, readOnlyWhy);

    rc = sqlite3_prepare_v3(self->db_, "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)", -1,
                            SQLITE_PREPARE_PERSISTENT, &self->upsert_, nullptr);
    if (rc != SQLITE_OK) return fail(OpenFailure::Corrupt, "wrong schema: " + message(self->db_, rc));

    // One write, undone: a file that reads but refuses writes (read-only, held
    // by another process) would keep nothing from now on.
    rc = runConstant(self->db_, "SAVEPOINT probe");
    std::string refused;
    if (rc == SQLITE_OK) {
        if (!self->write("", SettingValue{}, refused)) rc = sqlite3_extended_errcode(self->db_);
        runConstant(self->db_, "ROLLBACK TO probe");
        runConstant(self->db_, "RELEASE probe");
    } else {
        refused = message(self->db_, rc);
    }
    if (rc != SQLITE_OK) return fail(failureFor(rc, existed), "writes fail: " + refused);

    r.db = std::move(self);
    return r;
}

bool SettingsDb::readOnly(const std::string& path, SettingMap& out, std::string& why) {
    // First as SQLite reads a WAL file with its index; then as an immutable
    // file (no index, no lock, no WAL), which works where nothing can be created.
    const std::string names[] = {path, fileUri(path) + "?immutable=1"};
    const int flags[] = {SQLITE_OPEN_READONLY, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI};
    for (int i = 0; i < 2; ++i) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(names[i].c_str(), &db, flags[i], nullptr);
        SettingMap loaded;
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            rc = isOurs(db) ? loadRows(db, loaded) : SQLITE_NOTADB;
        }
        if (rc == SQLITE_DONE) {
            sqlite3_close(db);
            out = std::move(loaded);
            return true;
        }
        why = message(db, rc);
        sqlite3_close(db);
    }
    return false;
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
    const int code = sqlite3_extended_errcode(db_);
    why = message(db_, code);
    damaged_ = isDamage(code);
    return false;
}

}  // namespace engine::settings
