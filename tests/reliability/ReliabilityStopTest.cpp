// How a run ends from outside: every usage error with status 2 and one line
// (not the parser's own codes 104 to 114; --seconds nan must not run for ever,
// --script /dev/zero not read until memory runs out, a trace or a recording to
// /dev/full or to a disk that fills not end 0 in silence), SIGINT / SIGTERM
// ending even a headless run that draws frames (SDL makes them quit events
// such a run never reads), and SIGKILL in the middle of a download.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/support/SmallDisk.h"
#include "engine/support/TestHttpServer.h"
#include "support/Program.h"

namespace {

namespace fs = std::filesystem;
using program::scratch;

struct Ended {
    int status = -1;
    std::vector<std::string> errLines;
};

// Whether `done` came true within `seconds` of the clock, asked every 50 ms. The bounds only
// stop a test that would hang: a sanitized run on a busy two-core machine starts, downloads and
// ends several times slower than alone.
bool within(int seconds, const std::function<bool()>& done) {
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
         !done() && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return done();
}

// The command line exactly as given, stopped if it runs on.
Ended runArgs(const std::string& args, const fs::path& dir) {
    const program::ProgramRun run =
        program::runWedding(args, dir, program::Options{"", "timeout -s KILL 60 ", false, false});
    Ended e;
    e.status = run.status;
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) e.errLines.push_back(line);
    return e;
}

TEST(ReliabilityStop, EveryUsageErrorIsStatusTwoWithOneLine) {
    const fs::path dir = scratch("usage");
    std::ofstream(dir / "long.script") << "wait 0.1\ntap " << std::string(5000, '1') << " 1\n";
    const std::string data = " --data-dir " + (dir / "data").string();
    const std::vector<std::string> cases = {
        "--bogus",
        "--headless --seconds",
        "--headless --seconds nan",
        "--headless --seconds inf",
        "--headless --seconds -1",
        "--headless --seconds 1 --shot-every nan --shots " + dir.string(),
        "--headless --seed x",
        "--headless --level 9",
        "--headless --monkey 5 --autoplay",
        "--headless --monkey 0",
        "--headless --monkey -3",
        "--headless --script " + (dir / "absent.script").string(),
        "--headless --script /dev/zero",
        "--headless --script " + (dir / "long.script").string(),
        "--headless",
        // It ended 0 with an empty file.
        "--headless --seconds 1 --record /dev/full",
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        const Ended e = runArgs(args + data, dir);
        EXPECT_EQ(e.status, 2);
        ASSERT_EQ(e.errLines.size(), 1u);
        EXPECT_FALSE(e.errLines[0].empty());
        EXPECT_LT(e.errLines[0].size(), 200u) << "a line a person reads";
    }
    // The game logs as it starts; the trace's failure is the one line about it.
    const Ended full = runArgs("--headless --seconds 5 --trace /dev/full" + data, dir);
    EXPECT_EQ(full.status, 2);
    int said = 0;
    for (const std::string& line : full.errLines) said += line.find("cannot write the trace file /dev/full") != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_EQ(runArgs("--help", dir).status, 0);
}

// A recording that stops taking lines half-way (a disk that fills during the
// run) ended 0, the file cut short without a word.
TEST(ReliabilityStop, ARecordingOnADiskThatFillsEndsTheRunWithTwoAndOneLine) {
    const fs::path dir = scratch("record-full");
    const engine::test::SmallDisk disk(dir / "small", "size=16k");
    if (!disk.mounted()) GTEST_SKIP() << disk.why() << ": /dev/full above is the recording's whole-file case";
    std::string script;
    for (int i = 0; i < 1000; ++i) script += "tap 100 " + std::to_string(100 + i % 400) + "\nwait 0.1\n";
    std::ofstream(dir / "taps.script") << script;
    const fs::path recording = disk.path() / "taps.recorded";
    const Ended e = runArgs("--headless --script " + (dir / "taps.script").string() + " --record " +
                                recording.string() + " --data-dir " + (dir / "data").string(),
                            dir);
    EXPECT_EQ(e.status, 2);
    int said = 0;
    for (const std::string& line : e.errLines)
        said += line.find("cannot write the recording " + recording.string() + " (No space left on device)") !=
                std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_GT(fs::file_size(recording), 0u);  // what went in stays: the run's start
}

TEST(ReliabilityStop, SigintAndSigtermEndAHeadlessRunWithItsExitEvent) {
    const struct {
        int sig;
        int status;
    } cases[] = {{SIGINT, 130}, {SIGTERM, 143}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sig);
        const fs::path dir = scratch("signal-" + std::to_string(c.sig));
        const fs::path trace = dir / "trace.jsonl";
        // Shots make the run draw, so SDL is set up and would make the signals quit events.
        const pid_t pid = program::startWedding("--seconds 100000 --shots " + (dir / "shots").string() +
                                                        " --shot-every 1000 --data-dir " + (dir / "data").string() +
                                                        " --trace " + trace.string(),
                                                    dir);
        ASSERT_GT(pid, 0);
        // Under way: the first shot is written.
        ASSERT_TRUE(within(60, [&] { return fs::exists(dir / "shots" / "shot-0000-MainMenu.png"); }));
        ::kill(pid, c.sig);
        int raw = 0;
        pid_t ended = 0;
        if (!within(30, [&] { return ended != 0 || (ended = ::waitpid(pid, &raw, WNOHANG)) != 0; })) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &raw, 0);
            FAIL() << "the run did not end within 30 s of the signal";
        }
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), c.status);
        std::ifstream in(trace);
        std::string line, last;
        while (std::getline(in, line)) last = line;
        EXPECT_NE(last.find(R"("ev":"exit","code":)" + std::to_string(c.status)), std::string::npos) << last;
    }
}

}  // namespace

namespace {

// A kill during a download (Android ends background apps that way) left its
// ".part-" file for ever: five kills left 40 files, 241 MiB. The next start
// removes it.
TEST(ReliabilityStop, AKillMidDownloadLeavesNothingAfterTheNextStart) {
    const fs::path dir = scratch("killed-download");
    const fs::path data = dir / "data";
    testing_support::TestHttpServer server;
    server.route("/PromoApps/FullScreenAds.xml",
                 {200, "<portrait>/slow.jpg</portrait><landscape>/slow.jpg</landscape><link>s</link>"});
    server.route("/slow.jpg", {200, "", testing_support::TestHttpServer::Mode::Stall});
    const pid_t pid = program::startWedding(
        "--seconds 100000 --data-dir " + data.string() + " --promo-server " + server.url(""), dir);
    ASSERT_GT(pid, 0);
    auto parts = [&] {
        int n = 0;
        std::error_code ec;
        for (fs::directory_iterator it(data, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
            n += it->path().filename().string().find(".part-") != std::string::npos;
        return n;
    };
    within(60, [&] { return parts() >= 2; });
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ASSERT_EQ(parts(), 2);  // both pictures cut off, as a kill leaves them

    const Ended next = runArgs("--headless --seconds 0.1 --data-dir " + data.string(), dir);
    EXPECT_EQ(next.status, 0);
    EXPECT_EQ(parts(), 0);
    bool said = false;
    for (const std::string& line : next.errLines) said |= line.find("removed 2 unfinished files") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace
