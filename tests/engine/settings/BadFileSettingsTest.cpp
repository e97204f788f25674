// A damaged settings file never costs the game its later values: whatever
// the damage, the store opens (the file as it is, or a fresh one with the old
// moved aside), and a value written then is there at the next launch.
// Damage made here from a file the store wrote: header bytes flipped, cut short.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sqlite3.h>

#include "engine/base/Trace.h"
#include "engine/settings/SaveStateLog.h"
#include "engine/settings/SettingsStore.h"
#include "engine/support/FileSizeCap.h"
#include "engine/support/SmallDisk.h"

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
    // A store the player left with the sound off and a level-3 choice made.
    std::string playersStore(const std::string& name) {
        const fs::path path = dir / name / "settings.db";
        fs::create_directories(path.parent_path());
        store().reset();
        EXPECT_TRUE(store().open(path.string()));
        store().setBool("soundState", false);
        store().setInt("MakeUpThing2", 3);
        store().reset();
        return path.string();
    }
    int asideFiles(const std::string& name) const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir / name)) n += e.path().string().ends_with(".corrupt");
        return n;
    }
    static std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        for (const auto& e : trace::memory())
            if (e.ev == "log") lines.push_back(e.get("text"));
        return lines;
    }
    // How many changes the log did not tell in lines of their own.
    struct Untold {
        int failures = 0;
        int recoveries = 0;
    };
    // The lines the log said of the file taking writes or not, against what
    // the store was after its open and after each write since (`states`,
    // isOpen()): each change told as it came, a failure, a recovery, a
    // failure again; past the first few, one line saying the file keeps
    // changing and what it is now, and the changes after it only counted.
    static Untold expectToldAsItChanged(const std::vector<bool>& states, const std::vector<std::string>& lines) {
        std::vector<std::string> expected;  // a piece of each line
        Untold untold;
        bool was = true;  // a store is taken to write until it says otherwise
        for (bool now : states) {
            if (now == was) continue;
            was = now;
            const std::size_t told = expected.size();
            if (told < settings::SaveStateLog::kLines)
                expected.push_back(now ? "takes writes again; every value saved" : "cannot write");
            else if (told == settings::SaveStateLog::kLines)
                expected.push_back(std::string("keeps failing and taking writes again; now it ") +
                                   (now ? "takes writes" : "cannot be written"));
            else
                ++(now ? untold.recoveries : untold.failures);
        }
        EXPECT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < std::min(lines.size(), expected.size()); ++i)
            EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << "line " << i << ": " << lines[i];
        return untold;
    }
    fs::path dir;
    std::string good;
};

// A disk that takes no more bytes cost the player a healthy file: the I/O
// error counted as damage, the file was moved aside, and a few launches later
// the rotation deleted the copy that held the values.
TEST_F(BadFileSettings, AFullDiskNeverMovesAHealthyFileAside) {
    const std::string path = playersStore("full");
    trace::enableMemory(true);
    {
        test::FileSizeCap full;
        for (int launch = 0; launch < 5; ++launch) {
            SCOPED_TRACE(launch);
            trace::clearMemory();
            EXPECT_FALSE(store().open(path));
            EXPECT_FALSE(store().getBool("soundState", true));  // read although it cannot be written
            EXPECT_EQ(store().getInt("MakeUpThing2", 0), 3);
            store().setInt("MakeUpThing0", 1 + launch);  // kept in memory meanwhile
            store().setBool("dDone", true);
            const auto lines = logLines();
            ASSERT_EQ(lines.size(), 1u);  // once, with the reason
            EXPECT_NE(lines[0].find("cannot write"), std::string::npos) << lines[0];
            store().reset();
            EXPECT_EQ(asideFiles("full"), 0);
        }
        // Space comes back while the game runs: the next change saves every value.
        EXPECT_FALSE(store().open(path));
        store().setInt("MakeUpThing0", 9);
        full.lift();
        store().setBool("dDone", true);
        EXPECT_TRUE(store().isOpen());
        store().reset();
    }
    trace::enableMemory(false);
    ASSERT_TRUE(store().open(path));
    EXPECT_FALSE(store().getBool("soundState", true));
    EXPECT_EQ(store().getInt("MakeUpThing2", 0), 3);
    EXPECT_EQ(store().getInt("MakeUpThing0", 0), 9);
    EXPECT_EQ(asideFiles("full"), 0);
}

// What a run leaves beside the store when it ends mid-way: its WAL, with
// commits not yet checkpointed, and the WAL's index. On a disk that is full
// at the next start, a write probe left inside a transaction it never closed
// would "succeed" with no line logged, and every later write would go into
// that transaction and be rolled back at the close, even the writes made
// after space came back.
TEST_F(BadFileSettings, LeftoversOnAFullDiskNeitherHideTheFailureNorSwallowLaterWrites) {
    struct Case {
        const char* what;
        bool fillsTheDisk;  // the run's own writes took the last bytes, and it ended normally
    };
    const Case cases[] = {{"a killed run", false}, {"a run that filled the disk", true}};
    trace::enableMemory(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::SmallDisk disk(dir / ("small-" + std::to_string(&c - cases)), "size=256k");
        if (!disk.mounted()) {
            std::printf("skipped the leftovers of %s: %s\n", c.what, disk.why().c_str());
            continue;
        }
        const std::string path = (disk.path() / "settings.db").string();
        if (c.fillsTheDisk) {
            disk.fill();
            std::filesystem::resize_file(disk.path() / "fill", fs::file_size(disk.path() / "fill") - 64 * 1024);
        }
        const pid_t run = ::fork();
        if (run == 0) {
            store().reset();
            store().open(path);
            store().setBool("soundState", false);
            store().setInt("MakeUpThing2", 3);
            if (!c.fillsTheDisk) ::kill(::getpid(), SIGKILL);
            for (int i = 0; i < 1000 && store().isOpen(); ++i)
                store().setString("note" + std::to_string(i), std::string(1000, 'n'));
            store().close();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(run, &status, 0), run);
        ASSERT_TRUE(fs::exists(path + "-wal"));
        ASSERT_TRUE(fs::exists(path + "-shm"));
        disk.fill();

        store().reset();
        trace::clearMemory();
        store().open(path);  // a first write may still fit in pages the WAL holds
        EXPECT_FALSE(store().getBool("soundState", true));
        EXPECT_EQ(store().getInt("MakeUpThing2", 0), 3);
        // Kept in memory meanwhile; a few pages' worth, which the full disk cannot take.
        for (int i = 0; i < 8; ++i) store().setString("late" + std::to_string(i), std::string(1500, 'l'));
        EXPECT_FALSE(store().isOpen());
        const auto lines = logLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("cannot write"), std::string::npos) << lines[0];
        disk.free();
        store().setBool("dDone", true);  // space came back: every value is saved
        EXPECT_TRUE(store().isOpen());
        store().reset();

        ASSERT_TRUE(store().open(path));
        EXPECT_FALSE(store().getBool("soundState", true));
        EXPECT_EQ(store().getString("late7", ""), std::string(1500, 'l'));
        EXPECT_TRUE(store().getBool("dDone", false));
        store().reset();
    }
    trace::enableMemory(false);
}

// A disk that fills and frees again and again (a file-size limit set and
// lifted twenty times): the first failure was said, then every recovery,
// and no failure after the first. Each change is told as it comes, up to a
// few lines a run; the close sums up the rest, and whether what changed last
// was saved.
TEST_F(BadFileSettings, AFileThatKeepsFailingAndTakingWritesAgainIsToldEachChangeWithoutAFlood) {
    const std::string path = playersStore("flaps");
    trace::enableMemory(true);
    for (const bool leftFailing : {false, true}) {
        SCOPED_TRACE(leftFailing ? "closed while failing" : "closed while taking writes");
        store().reset();
        trace::clearMemory();
        std::vector<bool> states{store().open(path)};
        auto write = [&](const char* key, int value) {
            store().setInt(key, value);
            states.push_back(store().isOpen());
        };
        for (int i = 0; i < 20; ++i) {
            {
                test::FileSizeCap full;
                write("MakeUpThing0", i);
            }
            write("MakeUpThing1", i);
        }
        ASSERT_EQ(std::count(states.begin(), states.end(), false), 20);  // every capped write failed
        test::FileSizeCap full;
        if (leftFailing) write("MakeUpThing0", 20);
        const Untold untold = expectToldAsItChanged(states, logLines());
        EXPECT_EQ(untold.failures + untold.recoveries, 40 + leftFailing - settings::SaveStateLog::kLines - 1);
        store().close();
        const auto lines = logLines();
        EXPECT_NE(lines.back().find("failed " + std::to_string(untold.failures) + " more times and took writes again " +
                                    std::to_string(untold.recoveries) + " more times; at the close " +
                                    (leftFailing ? "it could not be written" : "every value was saved")),
                  std::string::npos)
            << lines.back();
        full.lift();
        store().reset();
        ASSERT_TRUE(store().open(path));
        EXPECT_EQ(store().getInt("MakeUpThing1", 0), 19);
        EXPECT_EQ(store().getInt("MakeUpThing0", 0), 19);  // the write the close said was not saved
        EXPECT_FALSE(store().getBool("soundState", true));
    }
    store().reset();
    trace::enableMemory(false);
}

// The WAL a killed run left on a disk that is full at the next start, after
// a run that ended well: the main file holds a page for every value, so each
// connection the store closes checkpoints the WAL into it and gives its room
// back. The next write fits, a later one fails, and so on: the recoveries
// were said again and again, the failures between them in silence.
TEST_F(BadFileSettings, AFullDiskGivingBackTheWalsRoomIsToldAsItChanges) {
    test::SmallDisk disk(dir / "flapping", "size=256k");
    if (!disk.mounted()) {
        std::printf("skipped a full disk giving back the WAL's room: %s\n", disk.why().c_str());
        return;
    }
    const std::string path = (disk.path() / "settings.db").string();
    store().reset();
    ASSERT_TRUE(store().open(path));
    for (int i = 0; i < 10; ++i) store().setInt("MakeUpThing" + std::to_string(i), i);
    store().reset();
    const pid_t run = ::fork();
    if (run == 0) {
        store().open(path);
        for (int i = 0; i < 20; ++i) store().setInt("MakeUpThing" + std::to_string(i % 10), 100 + i);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(run, &status, 0), run);
    ASSERT_TRUE(fs::exists(path + "-wal"));
    disk.fill();

    trace::enableMemory(true);
    trace::clearMemory();
    std::vector<bool> states{store().open(path)};
    EXPECT_EQ(store().getInt("MakeUpThing9", 0), 119);
    for (int i = 0; i < 60; ++i) {
        store().setBool("touchState", i % 2 == 0);
        states.push_back(store().isOpen());
    }
    int failures = 0;
    for (std::size_t i = 0; i < states.size(); ++i) failures += !states[i] && (i == 0 || states[i - 1]);
    ASSERT_GE(failures, 2);  // the room given back was taken again
    expectToldAsItChanged(states, logLines());
    disk.free();
    store().setInt("MakeUpThing0", 7);
    EXPECT_TRUE(store().isOpen());
    store().reset();
    trace::enableMemory(false);
    ASSERT_TRUE(store().open(path));
    EXPECT_EQ(store().getInt("MakeUpThing0", 0), 7);
    EXPECT_EQ(store().getInt("MakeUpThing9", 0), 119);
    EXPECT_FALSE(store().getBool("touchState", true));
}

// True when the store opens `path` and closes it again within a few seconds
// (in a child process: an open that blocks must not hang the tests).
bool opensWithoutBlocking(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(5);
        SettingsStore::instance().reset();
        SettingsStore::instance().open(path);
        SettingsStore::instance().setBool("tried", true);
        SettingsStore::instance().reset();
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A FIFO at the store's place hung the start for ever (the read-only
// fallback opened it and waited for a writer); one at the WAL's lost every
// write of the run without a line. Anything but a regular file at the store,
// its WAL or its index is never opened: one line, and the file's values when
// the store itself is readable.
TEST_F(BadFileSettings, NothingButARegularFileIsOpenedAsTheStoreItsWalOrItsIndex) {
    struct Case {
        const char* what;
        const char* at;    // the suffix of the path that is not a file
        const char* kind;  // what the line calls it
        void (*make)(const std::string& path);
    };
    auto fifo = [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); };
    auto socket = [](const std::string& p) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(p.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, p.c_str(), p.size());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    };
    // Writes into /dev/null vanish and reads give nothing: the WAL would keep no commit.
    auto device = [](const std::string& p) { fs::create_symlink("/dev/null", p); };
    const Case cases[] = {
        {"a FIFO as the store", "", "a FIFO", fifo},
        {"a socket as the store", "", "a socket", socket},
        {"a FIFO as the WAL", "-wal", "a FIFO", fifo},
        {"a FIFO as the WAL's index", "-shm", "a FIFO", fifo},
        {"a link to a device as the WAL", "-wal", "a device", device},
    };
    trace::enableMemory(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "not-a-file-" + std::to_string(&c - cases);
        const std::string path = playersStore(name);
        const bool storeItself = std::string(c.at).empty();
        if (storeItself) fs::remove(path);
        c.make(path + c.at);
        ASSERT_TRUE(opensWithoutBlocking(path));

        trace::clearMemory();
        EXPECT_FALSE(store().open(path));
        EXPECT_EQ(store().getBool("soundState", true), storeItself);  // the file's values, when there is a file
        store().setInt("MakeUpThing1", 2);
        EXPECT_FALSE(store().isOpen());
        const auto lines = logLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(storeItself ? "cannot open" : "cannot write"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(std::string("settings.db") + c.at + " is " + c.kind + ", not a regular file"),
                  std::string::npos)
            << lines[0];
        store().reset();
        EXPECT_EQ(asideFiles(name), 0);
    }
    trace::enableMemory(false);
}

// Sets or clears an attribute of the file (FS_IMMUTABLE_FL, FS_APPEND_FL: root;
// not every file system has them).
bool setAttribute(const std::string& path, int attribute, bool on) {
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | attribute : flags & ~attribute;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// A store that reads but cannot be written is still read (else the game would
// play with the sound on although the player turned it off), and the log says
// the real reason (not "writes fail: not an error" for a lock).
TEST_F(BadFileSettings, AStoreThatCannotBeWrittenIsReadAndTheRealReasonLogged) {
    trace::enableMemory(true);
    {
        SCOPED_TRACE("held by another process");
        const std::string path = playersStore("locked");
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO settings VALUES('other', 1, 1)", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        trace::clearMemory();
        EXPECT_FALSE(store().open(path));
        EXPECT_FALSE(store().getBool("soundState", true));
        auto lines = logLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("database is locked"), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find("not an error"), std::string::npos) << lines[0];
        store().setInt("MakeUpThing1", 2);  // the other process still holds it
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        store().setBool("dDone", true);  // now it is free
        EXPECT_TRUE(store().isOpen());
        store().reset();
        ASSERT_TRUE(store().open(path));
        EXPECT_EQ(store().getInt("MakeUpThing1", 0), 2);
        EXPECT_EQ(store().getInt("other", 0), 1);
        EXPECT_EQ(asideFiles("locked"), 0);
        store().reset();
    }
    // Root writes a file whatever its mode: there it is made immutable. A file
    // that only takes appends (chattr +a) cannot be moved aside either: taken
    // for damage, it would leave the game on defaults.
    const bool root = ::geteuid() == 0;
    const struct {
        const char* what;
        int attribute;  // as root; 0: the mode, as another user
    } kinds[] = {{"read-only", root ? FS_IMMUTABLE_FL : 0}, {"append-only", FS_APPEND_FL}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const std::string path = playersStore(kind.what);
        const bool made = kind.attribute ? root && setAttribute(path, kind.attribute, true)
                                         : ::chmod(path.c_str(), 0444) == 0;
        if (!made) {
            std::printf("skipped the %s store: cannot make %s so here\n", kind.what, path.c_str());
            continue;
        }
        trace::clearMemory();
        EXPECT_FALSE(store().open(path));
        EXPECT_FALSE(store().getBool("soundState", true));
        EXPECT_EQ(store().getInt("MakeUpThing2", 0), 3);
        auto lines = logLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("cannot write"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(root ? "Operation not permitted" : "Permission denied"), std::string::npos)
            << lines[0];
        store().setBool("soundState", true);
        EXPECT_EQ(logLines().size(), 1u);  // logged once
        store().reset();
        if (kind.attribute) setAttribute(path, kind.attribute, false);
        EXPECT_EQ(asideFiles(kind.what), 0);
    }
    trace::enableMemory(false);
}

// Fresh files moved aside one after another (each launch found the new file
// damaged again) never rotate out the bigger copy that held the values.
TEST_F(BadFileSettings, TheRotationKeepsTheLastCopyThatHeldData) {
    const fs::path path = dir / "made" / "settings.db";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "held values " << std::string(20000, '#');
    for (int i = 0; i < 6; ++i) {
        store().reset();
        if (i > 0) std::ofstream(path, std::ios::binary | std::ios::trunc) << "empty " << i;
        ASSERT_TRUE(store().open(path.string()));
    }
    store().reset();
    int kept = 0;
    bool held = false;
    for (const auto& e : fs::directory_iterator(dir / "made")) {
        if (!e.path().string().ends_with(".corrupt")) continue;
        ++kept;
        held |= e.file_size() > 20000;
    }
    EXPECT_EQ(kept, 4);
    EXPECT_TRUE(held);
}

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
// fuzzer): that write and every later one must not be lost at the next launch.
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
// whose table was changed: opened as they are, every write would fail (the
// first is what the fuzzer made of a header) or a key could hold two values.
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
