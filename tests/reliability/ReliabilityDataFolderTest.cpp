// Data folders in states a player's machine can get into, each able to end
// every start (an uncaught file-system exception, status 134) or cost the
// player the stored values: each starts, says once what is wrong, and plays
// on what could be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/support/SmallDisk.h"
#include "support/Program.h"

namespace {

namespace fs = std::filesystem;
using program::ProgramRun;
using program::runWedding;
using program::scratch;

bool has(const ProgramRun& run, const std::string& text) {
    return std::any_of(run.lines.begin(), run.lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The stored sound-off was honoured: the music's volume is 0 and no music starts.
bool soundOff(const ProgramRun& run) {
    return has(run, R"("ev":"music-volume","v":0.0)") && !has(run, R"("ev":"music",)");
}

// A data folder whose store has the sound off, as a player leaves it.
void storeWithSoundOff(const fs::path& data, const fs::path& dir) {
    std::ofstream(dir / "sound-off.script") << "set soundState bool false\nwait 0.1\n";
    ProgramRun made = runWedding("--script " + (dir / "sound-off.script").string() + " --data-dir " + data.string(),
                                 dir);
    ASSERT_EQ(made.status, 0) << made.err;
}

int movedAside(const fs::path& data) {
    std::error_code ec;
    int n = 0;
    for (fs::directory_iterator it(data, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        n += it->path().string().ends_with(".corrupt");
    return n;
}

// Root reads and writes whatever the modes say: a permission case runs the
// program as "nobody" then. Nullopt (and a line saying so) where that cannot be done.
std::optional<std::string> asAnotherUser(const fs::path& dir) {
    if (::geteuid() != 0) return "";
    const std::string drop = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    // nobody must reach the program, its assets and the scratch folder (not so in a clone under /root).
    const std::string reach = drop + "test -x " + std::string(WEDDING_BINARY) + " -a -r " +
                              (fs::path(WEDDING_SOURCE_ASSETS) / "scenes").string() + " -a -x " +
                              dir.parent_path().string() + " 2>/dev/null";
    if (std::system(reach.c_str()) != 0) {
        std::printf("skipped: as root, and nobody cannot run the program here (setpriv, or its folders' modes)\n");
        return std::nullopt;
    }
    fs::permissions(dir, fs::perms::all);  // its trace goes here, made anew
    fs::remove(dir / "trace.jsonl");
    return drop;
}

TEST(ReliabilityDataFolder, BrokenFoldersStartOnDefaultsWithOneClearLine) {
    struct Case {
        const char* what;
        std::string (*make)(const fs::path& dir);  // the --data-dir
        const char* line;                          // what the log says
        bool permissions;                          // needs a user the modes apply to
    };
    const Case cases[] = {
        {"settings.db a link to itself",
         [](const fs::path& d) {
             fs::create_directories(d / "data");
             fs::create_symlink("settings.db", d / "data" / "settings.db");
             return (d / "data").string();
         },
         "Too many levels of symbolic links", false},
        // Its open waited for a writer for ever: the game never started, and one SIGTERM did not end it.
        {"settings.db a FIFO",
         [](const fs::path& d) {
             fs::create_directories(d / "data");
             ::mkfifo((d / "data" / "settings.db").c_str(), 0644);
             return (d / "data").string();
         },
         "settings.db is a FIFO, not a regular file", false},
        {"a folder name over 255 bytes", [](const fs::path& d) { return (d / std::string(300, 'n')).string(); },
         "cannot be used (File name too long)", false},
        {"a data folder that cannot be searched",
         [](const fs::path& d) {
             fs::create_directories(d / "data");
             fs::permissions(d / "data", fs::perms::none);
             return (d / "data").string();
         },
         "cannot be used (Permission denied)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = scratch("data-folder-" + std::to_string(&c - cases));
        const std::string data = c.make(dir);
        const std::optional<std::string> prefix = c.permissions ? asAnotherUser(dir) : "";
        if (!prefix) continue;
        const ProgramRun run = runWedding("--seconds 1 --data-dir " + data, dir,
                                          program::Options{"", "timeout -s KILL 60 " + *prefix, true, true});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(has(run, c.line)) << run.err;
        EXPECT_TRUE(has(run, R"("ev":"exit","code":0)"));
        std::error_code ec;
        fs::permissions(dir / "data", fs::perms::owner_all, ec);
    }
}

// A store the program may read but not write was not read at all: the
// stored sound-off was lost for that run.
TEST(ReliabilityDataFolder, AStoreThatCannotBeWrittenIsPlayedFromWithoutSaving) {
    const fs::path dir = scratch("read-only-store");
    const fs::path data = dir / "data";
    storeWithSoundOff(data, dir);
    const std::optional<std::string> prefix = asAnotherUser(dir);
    if (!prefix) GTEST_SKIP();
    if (prefix->empty()) fs::permissions(data / "settings.db", fs::perms::owner_read);
    const ProgramRun run = runWedding("--seconds 1 --data-dir " + data.string(), dir, program::Options{"", *prefix, true, true});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(soundOff(run)) << run.err;
    EXPECT_TRUE(has(run, "its values read")) << run.err;
    EXPECT_EQ(movedAside(data), 0);
}

// A full disk (a small tmpfs, filled): five launches on it moved the healthy
// store aside, and the rotation then deleted the copy that held the values.
TEST(ReliabilityDataFolder, AFullDiskKeepsTheStoreThroughFiveLaunches) {
    const fs::path dir = scratch("full-disk");
    const engine::test::SmallDisk disk(dir / "mnt");
    if (!disk.mounted())
        GTEST_SKIP() << disk.why() << ": the full disk is covered by the store's own test of a file-size limit";
    const fs::path data = disk.path();
    storeWithSoundOff(data, dir);
    disk.fill();
    for (int launch = 0; launch < 5; ++launch) {
        SCOPED_TRACE(launch);
        const ProgramRun run = runWedding("--seconds 1 --data-dir " + data.string(), dir);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(soundOff(run)) << run.err;
        EXPECT_EQ(movedAside(data), 0);
    }
    disk.free();
    const ProgramRun freed = runWedding("--seconds 1 --data-dir " + data.string(), dir);
    EXPECT_TRUE(soundOff(freed)) << freed.err;
    EXPECT_FALSE(has(freed, "cannot write")) << freed.err;
}

}  // namespace
