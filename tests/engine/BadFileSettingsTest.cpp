// A damaged settings file never costs the game its later values: whatever
// the damage, the store opens (the file as it is, or a fresh one with the old
// moved aside), and a value written then is there at the next launch.
// Damage made here from a file the store wrote: header bytes flipped, cut short.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sqlite3.h>

#include "engine/settings/SettingsStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class BadFileSettings : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("wedding-bad-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "made");
        store().reset();
        ASSERT_TRUE(store().open((dir / "made" / "settings.db").string()));
        for (int i = 0; i < 50; ++i)
            store().setString("key" + std::to_string(i), std::string(100, char('a' + i % 26)));
        store().close();
        store().reset();
        good = readAll(dir / "made" / "settings.db");
        ASSERT_GE(good.size(), 4096u);
    }
    void TearDown() override {
        store().reset();
        fs::remove_all(dir);
    }
    static SettingsStore& store() { return SettingsStore::instance(); }
    fs::path dir;
    std::string good;
};

TEST_F(BadFileSettings, AnyDamageStillKeepsTheNextWrite) {
    struct Damage {
        const char* what;
        long at;    // byte flipped (xor 0xFF), or -1
        long keep;  // bytes kept, or -1 for all
    };
    const Damage damages[] = {
        {"magic string", 3, -1},
        {"page size", 16, -1},
        // Above 2 SQLite opens the file read-only: every write failed, nothing was kept.
        {"write version", 18, -1},
        {"read version", 19, -1},
        {"reserved bytes", 20, -1},
        {"page count", 31, -1},
        {"schema cookie", 43, -1},
        {"application id", 68, -1},
        {"first table page", 120, -1},
        {"second page", 4096 + 10, -1},
        {"empty", -1, 0},
        {"header only", -1, 100},
        {"first page only", -1, 4096},
        {"last byte gone", -1, static_cast<long>(good.size()) - 1},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        const fs::path case_ = dir / ("case-" + std::to_string(&d - damages));
        fs::create_directories(case_);
        std::string bytes = good;
        if (d.at >= 0) bytes[static_cast<size_t>(d.at)] ^= '\xFF';
        if (d.keep >= 0) bytes.resize(static_cast<size_t>(d.keep));
        std::ofstream(case_ / "settings.db", std::ios::binary) << bytes;

        const std::string path = (case_ / "settings.db").string();
        ASSERT_TRUE(store().open(path));
        store().setInt("progress", 7);
        store().close();
        store().reset();
        ASSERT_TRUE(store().open(path));
        EXPECT_EQ(store().getInt("progress", 0), 7);
        store().reset();
    }
}

// A file the checks at open pass that breaks on its first write (made by the
// fuzzer): before, that write and every later one were lost at the next launch.
TEST_F(BadFileSettings, AFileThatBreaksOnAWriteIsReplacedKeepingEveryValue) {
    const fs::path path = dir / "breaks" / "settings.db";
    fs::create_directories(path.parent_path());
    fs::copy_file(fs::path(WEDDING_SOURCE_ASSETS) / ".." / "fuzz" / "corpus" / "settings" / "breaks-on-write.db",
                  path);
    ASSERT_TRUE(store().open(path.string()));
    ASSERT_TRUE(store().getBool("touchState", false));  // a value the file held
    store().setInt("progress", 7);
    store().setInt("progress", 8);
    store().close();
    store().reset();
    ASSERT_TRUE(store().open(path.string()));
    EXPECT_EQ(store().getInt("progress", 0), 8);
    EXPECT_TRUE(store().getBool("touchState", false));
}

// Files that read as the game's (its mark, its version, a settings table) but
// whose table was changed: before, the store opened them and every write failed
// (the first is what the fuzzer made of a header) or a key could hold two values.
TEST_F(BadFileSettings, ATableThatIsNotTheGamesIsMovedAside) {
    struct Case {
        const char* what;
        const char* sql;
    };
    const Case cases[] = {
        {"a column more",
         "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, ER NOT NULL)"
         " WITHOUT ROWID"},
        {"no key", "CREATE TABLE settings(key TEXT, type INTEGER, value)"},
        {"a trigger",
         "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL,"
         " type INTEGER NOT NULL CHECK(type BETWEEN 0 AND 2), value) WITHOUT ROWID;"
         "CREATE TRIGGER no BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no'); END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path case_ = dir / ("table-" + std::to_string(&c - cases));
        fs::create_directories(case_);
        const std::string path = (case_ / "settings.db").string();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        const std::string sql = std::string(c.sql) + ";PRAGMA application_id=1464157267;PRAGMA user_version=1;" +
                                "PRAGMA journal_mode=WAL";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);

        ASSERT_TRUE(store().open(path));
        store().setInt("progress", 7);
        store().setInt("progress", 8);
        store().close();
        store().reset();
        ASSERT_TRUE(store().open(path));
        EXPECT_EQ(store().getInt("progress", 0), 8);
        store().reset();
        bool movedAside = false;
        for (const auto& e : fs::directory_iterator(case_))
            movedAside |= e.path().string().find(".corrupt") != std::string::npos;
        EXPECT_TRUE(movedAside);
    }
}

}  // namespace
}  // namespace engine
