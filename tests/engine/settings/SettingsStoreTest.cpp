/*
 * Checks the settings store through its public calls, against real files in a temporary directory.
 * A fixture empties that directory and resets the one shared store around each test, and the trace
 * kept in memory shows what the store reported. Persistence tests write, drop the in-memory state,
 * reopen the same path and read back, so the values have to come from the file. Others hand the
 * store files it can't use, kill a process amid its writes, or leave the store without a file.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/settings/SettingsStore.h"

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart; tests within one
        // process share the name, so leftovers go first.
        dir = fs::temp_directory_path() / ("wedding-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "settings.db").string();
        SettingsStore::instance().reset();
        engine::trace::enableMemory(true);
        engine::trace::clearMemory();
    }
    void TearDown() override {
        SettingsStore::instance().reset();
        engine::trace::enableMemory(false);
        fs::remove_all(dir);
    }
    std::vector<std::string> asideFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().ends_with(".corrupt")) names.push_back(e.path().filename().string());
        return names;
    }
    int logLinesContaining(const std::string& text) const {
        int n = 0;
        for (const auto& e : engine::trace::memory())
            if (e.ev == "log" && e.get("text").find(text) != std::string::npos) ++n;
        return n;
    }
    fs::path dir;
    std::string path;
};

// Keys and values that would break a store that splices them into SQL.
const std::vector<std::pair<std::string, std::string>> kAwkwardStrings = {
    {"plain", "value"},
    {"'; DROP TABLE settings; --", "x'); DELETE FROM settings; --"},
    {"quote\"and'apostrophe", "?1 ?2 :name @x $y"},
    {"percent %s %d", "100% \\ backslash"},
    {std::string("nul\0inside", 10), std::string("a\0b", 3)},
    {"unicode \xC3\xA9\xE2\x9C\x93", "line\nbreak\ttab"},
    {"empty value", ""},
    {"", "empty key"},
};

}  // namespace

TEST_F(SettingsStoreTest, ValuesSurviveCloseAndOpenVerbatim) {
    auto& store = SettingsStore::instance();
    ASSERT_TRUE(store.open(path));
    store.setBool("soundState", false);
    store.setInt("MakeUpThing2", -7);
    store.setInt("big", 2147483647);
    for (const auto& [k, v] : kAwkwardStrings) store.setString(k, v);
    store.setInt("rewritten", 1);
    store.setString("rewritten", "now a string");
    store.close();
    EXPECT_FALSE(store.isOpen());

    store.reset();
    ASSERT_TRUE(store.open(path));
    EXPECT_FALSE(store.getBool("soundState", true));
    EXPECT_EQ(store.getInt("MakeUpThing2", 0), -7);
    EXPECT_EQ(store.getInt("big", 0), 2147483647);
    // The comparison covers the full length, so a value cut at its embedded NUL ("a" for the three
    // bytes a, NUL, b) fails. With a non-empty default, a stored empty value can't pass for a
    // missing key.
    for (const auto& [k, v] : kAwkwardStrings) EXPECT_EQ(store.getString(k, "default"), v) << k;
    EXPECT_EQ(store.getString("rewritten", ""), "now a string");
    // The later write replaces the type along with the value: the old 1 must be gone, so an int
    // read falls back to 42.
    EXPECT_EQ(store.getInt("rewritten", 42), 42);
}

TEST_F(SettingsStoreTest, DefaultsForUnwrittenKeysAndForAnotherType) {
    auto& store = SettingsStore::instance();  // never opened: memory only
    EXPECT_TRUE(store.getBool("never", true));
    EXPECT_FALSE(store.getBool("never", false));
    EXPECT_EQ(store.getInt("never", 2), 2);
    EXPECT_EQ(store.getString("never", "d"), "d");

    store.setBool("b", true);
    store.setInt("i", 0);
    store.setString("s", "1");
    // asBool is both the default passed and the result expected. It is picked to expose
    // conversion: int 0 read as bool must give true, not false, and string "1" must give false,
    // not true.
    struct Case { const char* key; int asInt; bool asBool; const char* asString; };
    // Each key read as the two types it was not written with gives the default back.
    for (const Case& c : {Case{"b", -1, true, "-"}, Case{"i", 0, true, "-"}, Case{"s", -1, false, "1"}}) {
        EXPECT_EQ(store.getInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store.getBool(c.key, c.asBool), c.asBool) << c.key;
        EXPECT_EQ(store.getString(c.key, "-"), c.asString) << c.key;
    }
    // The row for "b" passes its stored value as the default, so only this read shows that true
    // was kept.
    EXPECT_TRUE(store.getBool("b", false));
}

TEST_F(SettingsStoreTest, EachWriteIsTracedWithItsType) {
    auto& store = SettingsStore::instance();
    store.setBool("touchState", false);
    store.setInt("expertLevel", 3);
    store.setString("ImagePathgameName0.png", "/tmp/x.png");
    std::vector<std::string> lines;
    for (const auto& e : engine::trace::memory())
        if (e.ev == "setting") lines.push_back(e.get("key") + " " + e.get("type") + " " + e.get("value"));
    EXPECT_EQ(lines, (std::vector<std::string>{"touchState bool false", "expertLevel int 3",
                                               "ImagePathgameName0.png string /tmp/x.png"}));
}

TEST_F(SettingsStoreTest, AnUntracedWriteIsKeptLikeAnyOtherButLeavesNoTraceLine) {
    auto& store = SettingsStore::instance();
    ASSERT_TRUE(store.open(path));
    store.setIntUntraced("bookkeeping", 4);
    // Memory was last cleared in SetUp, so this also requires that opening a fresh file traces
    // nothing.
    EXPECT_TRUE(engine::trace::memory().empty());
    store.close();
    store.reset();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("bookkeeping", 0), 4);
}

TEST_F(SettingsStoreTest, UnusableFilesAreMovedAsideAndTheGameStartsFromDefaults) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"garbage", [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string(9000, 'x'); }},
        {"truncated header", [](const std::string& p) { std::ofstream(p, std::ios::binary) << "SQLite format 3"; }},
        {"another program's database",
         [](const std::string& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             // This is a valid SQLite file, so being readable isn't enough: the store must also
             // turn down tables that aren't its own.
             sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"damaged pages",
         [](const std::string& p) {
             auto& store = SettingsStore::instance();
             store.open(p);
             // The values alone come to 400 * 100 = 40,000 bytes, which takes the database well
             // past the span overwritten below, bytes 12,288 to 16,383.
             for (int i = 0; i < 400; ++i) store.setString("key" + std::to_string(i), std::string(100, 'v'));
             store.reset();
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(4096 * 3);
             f << std::string(4096, '\xff');
         }},
    };
    auto& store = SettingsStore::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(path);
        store.reset();
        engine::trace::clearMemory();

        EXPECT_TRUE(store.open(path));
        EXPECT_EQ(asideFiles().size(), 1u);
        EXPECT_EQ(logLinesContaining("moved to"), 1);
        EXPECT_TRUE(store.getBool("soundState", true));
        // The damaged database did hold key5, so getting the default shows that nothing is carried
        // over from the file set aside.
        EXPECT_EQ(store.getString("key5", "default"), "default");
        // The fresh file works.
        store.setInt("MakeUpThing0", 2);
        store.reset();
        EXPECT_TRUE(store.open(path));
        EXPECT_EQ(store.getInt("MakeUpThing0", 0), 2);
    }
}

TEST_F(SettingsStoreTest, OnlyTheNewestFewMovedAsideFilesAreKept) {
    auto& store = SettingsStore::instance();
    for (int i = 0; i < 6; ++i) {
        store.reset();
        // Truncation wipes the working database that the previous round's open left at this path,
        // so each round has a new broken file to move.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "broken " << i << " " << std::string(5000, '#');
        ASSERT_TRUE(store.open(path));
    }
    auto names = asideFiles();
    ASSERT_EQ(names.size(), 3u);
    // The newest one holds the last broken file.
    std::sort(names.begin(), names.end());
    std::ifstream newest(dir / names.back());
    std::string first;
    // The second read overwrites the first: "broken" is dropped and the round number stays, 5 for
    // the last of rounds 0 to 5.
    newest >> first >> first;
    EXPECT_EQ(first, "5");
}

// A process killed at any moment keeps every write that had returned (a store
// that deferred or batched its commits would lose the tail here).
TEST_F(SettingsStoreTest, KillingTheProcessKeepsEveryFinishedWrite) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Forked before the parent opens the store, since an SQLite connection must not be carried
    // across a fork.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        auto& store = SettingsStore::instance();
        if (!store.open(path)) ::_exit(1);
        for (int i = 0;; ++i) {
            store.setInt("counter", i);
            store.setString("k" + std::to_string(i), std::string(i % 300, 'z'));
            // Sent only after both writes returned, so a number the parent reads vouches for its
            // counter and its key.
            if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(2);
        }
    }
    ::close(fds[1]);
    int last = -1, got = 0;
    while (got < 2000 && ::read(fds[0], &last, sizeof last) == sizeof last) ++got;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(fds[0]);
    // Numbers start at 0, so 2000 reads end at 1999; a child that quits early closes the pipe and
    // leaves last lower.
    ASSERT_GE(last, 1999);

    auto& store = SettingsStore::instance();
    ASSERT_TRUE(store.open(path));
    EXPECT_TRUE(asideFiles().empty());
    // The child goes on until the kill lands, so the counter may have passed the last number read
    // but can't be behind it.
    EXPECT_GE(store.getInt("counter", -1), last);
    for (int i = 0; i <= last; ++i)
        ASSERT_EQ(store.getString("k" + std::to_string(i), "lost"), std::string(i % 300, 'z')) << i;
}

TEST_F(SettingsStoreTest, AnUnopenableDirectoryKeepsValuesInMemory) {
    auto& store = SettingsStore::instance();
    // The parent directory doesn't exist: open must report failure, yet later writes still have to
    // be readable.
    EXPECT_FALSE(store.open((dir / "no-such-dir" / "settings.db").string()));
    store.setBool("dDone", true);
    EXPECT_TRUE(store.getBool("dDone", false));
}
