#include "engine/settings/SettingsDb.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <system_error>

#include "engine/settings/RegularFilesVfs.h"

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

// Column 0 of the first row as a number (-1 when the statement failed); its result code.
int readNumber(sqlite3* db, const char* sql, long long& out) {
    std::string text;
    const int rc = runConstant(db, sql, &text);
    out = rc == SQLITE_OK ? std::atoll(text.c_str()) : -1;
    return rc;
}

// Only damage SQLite itself finds in the bytes moves a file aside; a full
// disk, an I/O error, a lock, a permission or a missing folder leave it be.
OpenFailure failureFor(int rc, bool existed) {
    return existed && isDamage(rc) ? OpenFailure::Corrupt : OpenFailure::Unavailable;
}

// SQLite's message with the system's reason behind it ("unable to open
// database file (Permission denied)"), taken before anything else clears it.
std::string message(sqlite3* db, int rc) {
    if (std::string refused = takeRefusal(); !refused.empty()) return refused;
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

// Whether the file bears this game's mark and schema version; a read that
// fails is its own result (an I/O error says nothing about whose file it is).
int readMark(sqlite3* db, bool& ours) {
    long long id = 0, version = 0;
    int rc = readNumber(db, "PRAGMA application_id", id);
    if (rc == SQLITE_OK) rc = readNumber(db, "PRAGMA user_version", version);
    ours = id == kApplicationId && version == kSchemaVersion;
    return rc;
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

// Why an open gave up on the file, as OpenResult tells it; none: go on.
struct Refusal {
    OpenFailure failure;
    std::string why;
};
using Refused = std::optional<Refusal>;

// A statement of the open that failed.
Refusal refusal(sqlite3* db, int rc, bool existed) { return {failureFor(rc, existed), message(db, rc)}; }

// A failed commit (a full disk, an I/O error) may leave its transaction
// open: every later write would go into it and be undone at the close.
void rollBackIfOpen(sqlite3* db) {
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

// Runs `statements` in one transaction; on a failure rolls it back and says why.
int runTransaction(sqlite3* db, std::initializer_list<const char*> statements, std::string& why) {
    int rc = runConstant(db, "BEGIN IMMEDIATE");
    for (const char* sql : statements)
        if (rc == SQLITE_OK) rc = runConstant(db, sql);
    if (rc == SQLITE_OK) rc = runConstant(db, "COMMIT");
    if (rc != SQLITE_OK) {
        why = message(db, rc);
        rollBackIfOpen(db);
    }
    return rc;
}

// The journal, the file's own check and how it is synced. `readOnlyWhy` says
// why the file itself takes no writes, when it does not.
Refused checkFile(sqlite3* db, const std::string& path, bool existed, std::string& readOnlyWhy) {
    // Most broken files fail right here, on the first read of the header.
    std::string mode;
    int rc = runConstant(db, "PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return refusal(db, rc, existed);
    if (mode != "wal") return Refusal{OpenFailure::Unavailable, "no WAL journal (" + mode + ")"};

    std::string check;
    rc = runConstant(db, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return refusal(db, rc, existed);
    if (check != "ok") return Refusal{OpenFailure::Corrupt, "quick_check: " + check};

    // SQLite opens a file it may not write read-only. A damaged header can do
    // the same to a writable file (a write version above 2): every later write
    // would fail and nothing would be kept, so that one is moved aside.
    // Whether the file itself takes writes is asked of the file system by
    // opening it for writing (access() says yes to root, and to a file that
    // only takes appends, chattr +a, which SQLite cannot write either).
    if (sqlite3_db_readonly(db, "main") == 1) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return Refusal{OpenFailure::Corrupt, "the header makes the file read-only"};
        }
        readOnlyWhy = std::string("the file is read-only (") + std::strerror(errno) + ")";
    }

    // In WAL mode NORMAL never corrupts, and a commit is in the OS before it
    // returns, so killing the process loses nothing; only a power cut may
    // drop the last few commits. It spares an fsync on every write.
    rc = runConstant(db, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return refusal(db, rc, existed);
    return std::nullopt;
}

// A file with no table yet gets the game's, and its mark, in one transaction,
// so a kill half-way never leaves a file that looks foreign.
Refused makeTable(sqlite3* db, bool existed) {
    std::string why;
    const int rc = runTransaction(db, {kCreateTable, kStampId.c_str(), "PRAGMA user_version=1"}, why);
    if (rc != SQLITE_OK) return Refusal{failureFor(rc, existed), why};
    return std::nullopt;
}

// A file with tables must be the game's: its mark, and its one table as the
// game creates it (a damaged schema may still read: a column, key or trigger
// changed would refuse writes or keep two values of one key).
Refused recogniseTable(sqlite3* db, bool existed, bool madeHere) {
    if (!madeHere) {
        bool ours = false;
        const int rc = readMark(db, ours);
        if (rc != SQLITE_OK) return refusal(db, rc, existed);
        if (!ours) return Refusal{OpenFailure::Corrupt, "not a settings file of this game"};
    }
    long long tables = 0;
    std::string schema;
    int rc = readNumber(db, "SELECT count(*) FROM sqlite_schema", tables);
    if (rc == SQLITE_OK && tables == 1)
        rc = runConstant(db, "SELECT sql FROM sqlite_schema WHERE type='table' AND name='settings'", &schema);
    if (rc != SQLITE_OK) return refusal(db, rc, existed);
    if (tables != 1 || schema != kCreateTable)
        return Refusal{OpenFailure::Corrupt, "the settings table is not the game's"};
    return std::nullopt;
}

// One commit that must reach the file: the schema's version written again as
// it is, a page appended to the WAL. A file that reads but refuses writes
// (read-only, held by another process, a full disk) would keep nothing from
// now on. An uncommitted write would prove nothing: in WAL mode it touches no
// file until its commit.
Refused probeWrites(sqlite3* db, bool existed) {
    std::string why;
    const int rc = runTransaction(db, {"PRAGMA user_version=1"}, why);
    if (rc != SQLITE_OK) return Refusal{failureFor(rc, existed), "writes fail: " + why};
    return std::nullopt;
}

}  // namespace

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || rc == SQLITE_IOERR_SHORT_READ;
}

OpenResult SettingsDb::open(const std::string& path, int busyMs) {
    OpenResult r;
    std::unique_ptr<SettingsDb> self(new SettingsDb());
    auto fail = [&](Refusal refused) {
        r.failure = refused.failure;
        r.why = std::move(refused.why);
        return std::move(r);
    };

    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    takeRefusal();
    sqlite3*& db = self->db_;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, regularFilesVfs());
    if (rc != SQLITE_OK) return fail(refusal(db, rc, existed));
    sqlite3_extended_result_codes(db, 1);
    // Another copy of the game may hold the file for a moment.
    sqlite3_busy_timeout(db, busyMs);

    std::string readOnlyWhy;
    if (auto refused = checkFile(db, path, existed, readOnlyWhy)) return fail(*refused);

    long long tables = 0;
    rc = readNumber(db, "SELECT count(*) FROM sqlite_schema", tables);
    if (rc != SQLITE_OK) return fail(refusal(db, rc, existed));
    if (tables == 0) {
        r.read = true;  // nothing stored yet: the defaults are the file's values
        if (!readOnlyWhy.empty()) return fail({OpenFailure::Unavailable, readOnlyWhy});
        if (auto refused = makeTable(db, existed)) return fail(*refused);
    }
    if (auto refused = recogniseTable(db, existed, tables == 0)) return fail(*refused);

    SettingMap loaded;
    rc = loadRows(db, loaded);
    if (rc != SQLITE_DONE)
        return fail({isDamage(rc) || rc == SQLITE_ERROR ? OpenFailure::Corrupt : OpenFailure::Unavailable,
                     message(db, rc)});
    r.values = std::move(loaded);
    r.read = true;
    if (!readOnlyWhy.empty()) return fail({OpenFailure::Unavailable, readOnlyWhy});

    rc = sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)", -1,
                            SQLITE_PREPARE_PERSISTENT, &self->upsert_, nullptr);
    if (rc != SQLITE_OK) return fail({OpenFailure::Corrupt, "wrong schema: " + message(db, rc)});
    if (auto refused = probeWrites(db, existed)) return fail(*refused);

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
        takeRefusal();
        int rc = sqlite3_open_v2(names[i].c_str(), &db, flags[i], regularFilesVfs());
        SettingMap loaded;
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            bool ours = false;
            rc = readMark(db, ours);
            if (rc == SQLITE_OK) rc = ours ? loadRows(db, loaded) : SQLITE_NOTADB;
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

void SettingsDb::checkpoint() { sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr); }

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
    rollBack();
    return false;
}

void SettingsDb::rollBack() { rollBackIfOpen(db_); }

}  // namespace engine::settings
