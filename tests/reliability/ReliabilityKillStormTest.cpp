// The settings store survives the program being killed: `wedding` writes a
// storm of settings from a script and is killed with SIGKILL in the middle of
// it, 100 times over the same folder, each time after a write picked at
// random. Each time the store opens as it was left and holds the last write
// the program had finished (the trace is written after each commit, a line at
// a time), or the one after it.
//
// The kills follow the storm's own progress, never the clock: the trace comes
// to this test through a pipe that holds one page, so the program can never
// be more than a few writes past what the test has read, however busy the
// machine is (a storm takes a tenth of a second; a test process held back
// that long would otherwise find it over).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/settings/SettingsStore.h"
#include "support/Program.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 100;
constexpr long long kWritesPerRun = 1500;
// A kill comes after one of the first writes, the last ones left for the few the program may be ahead.
constexpr long long kLastKillAfter = kWritesPerRun - 100;
// Run i writes the counter values i * kRunBase + 1 .. i * kRunBase + kWritesPerRun.
constexpr long long kRunBase = 1000000;

// "storm" counts up; "stormNote" follows it (a longer value, so pages fill and split).
std::string stormScript(int run) {
    std::string s = "wait 0\n";
    for (long long k = 1; k <= kWritesPerRun; ++k) {
        const long long v = run * kRunBase + k;
        s += "set storm int " + std::to_string(v) + "\n";
        s += "set stormNote string note " + std::to_string(v) + " " +
             std::string(static_cast<size_t>(k % 97 + 1), 'x') + "\n";
    }
    return s;
}

const std::string kStormMark = R"("key":"storm","type":"int","value":)";

// The counter value a trace line sets, or -1.
long long countIn(const std::string& line) {
    const size_t at = line.find(kStormMark);
    return at == std::string::npos ? -1 : std::atoll(line.c_str() + at + kStormMark.size());
}

// A run's trace, read from its pipe line by line as the program writes it.
class TracePipe {
public:
    // Makes the pipe, with its read end open first (so the program's open
    // finds a reader at once) and holding a single page.
    explicit TracePipe(fs::path path) : path_(std::move(path)) {
        if (::mkfifo(path_.c_str(), 0600) != 0) return;
        fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) return;
        if (::fcntl(fd_, F_SETPIPE_SZ, 4096) < 0 || ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~TracePipe() {
        if (fd_ >= 0) ::close(fd_);
        fs::remove(path_);
    }
    bool isOpen() const { return fd_ >= 0; }
    const fs::path& path() const { return path_; }
    // Reads until the trace has set the counter to `count` or more (true), or
    // the program has ended (false). With `count` -1, reads to the end.
    bool readUntil(long long count, pid_t program) {
        while (true) {
            for (size_t end; (end = pending_.find('\n')) != std::string::npos;) {
                const long long v = countIn(pending_.substr(0, end));
                pending_.erase(0, end + 1);
                if (v >= 0) last_ = v;
                if (count >= 0 && last_ >= count) return true;
            }
            // Until the program opens its end a read would find none: wait for its first line or its end.
            pollfd ready{fd_, POLLIN, 0};
            const int n = ::poll(&ready, 1, 100);
            if (n < 0 && errno != EINTR) return false;
            if (n <= 0) {
                siginfo_t ended{};
                if (::waitid(P_PID, static_cast<id_t>(program), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
                    ended.si_pid == program)
                    return false;
                continue;
            }
            char chunk[4096];
            const ssize_t got = ::read(fd_, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            pending_.append(chunk, static_cast<size_t>(got));
        }
    }
    // The last counter value read, or -1.
    long long last() const { return last_; }

private:
    fs::path path_;
    int fd_ = -1;
    std::string pending_;
    long long last_ = -1;
};

std::string noteOf(long long v) {
    return "note " + std::to_string(v) + " " + std::string(static_cast<size_t>(v % kRunBase % 97 + 1), 'x');
}

double runSeconds(const std::string& args, const fs::path& dir) {
    auto t0 = Clock::now();
    pid_t pid = program::startWedding(args, dir);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the storm runs to its end when left alone";
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

TEST(SettingsKillStorm, AHundredKillsMidWriteLoseNoFinishedWrite) {
    fs::path dir = program::scratch("kill-storm");
    const fs::path data = dir / "data";
    auto args = [&](int run, const fs::path& trace) {
        fs::path script = dir / ("storm-" + std::to_string(run) + ".txt");
        if (!fs::exists(script)) std::ofstream(script) << stormScript(run);
        return "--data-dir " + data.string() + " --trace " + trace.string() + " --script " + script.string();
    };
    // A whole storm left alone runs to its end (and tells how long one takes here).
    const double wholeSec = runSeconds(args(0, dir / "trace-0.jsonl"), dir);
    std::mt19937 random(11);

    auto& store = engine::SettingsStore::instance();
    long long held = kWritesPerRun;  // what run 0 left
    int midStorm = 0;
    long long mostAhead = 0;  // writes the program had traced past the one a kill waited for
    for (int run = 1; run <= kKills; ++run) {
        SCOPED_TRACE("kill " + std::to_string(run));
        const long long first = run * kRunBase + 1, last = run * kRunBase + kWritesPerRun;
        TracePipe trace(dir / ("trace-" + std::to_string(run)));
        ASSERT_TRUE(trace.isOpen());
        pid_t pid = program::startWedding(args(run, trace.path()), dir);
        const long long killAfter =
            run * kRunBase + std::uniform_int_distribution<long long>(1, kLastKillAfter)(random);
        const bool reached = trace.readUntil(killAfter, pid);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(reached) << "the program ended before the write the kill waited for";
        trace.readUntil(-1, pid);  // what it wrote before it died

        const long long traced = trace.last();
        if (traced >= first && traced < last) ++midStorm;
        mostAhead = std::max(mostAhead, traced - killAfter);
        store.reset();
        ASSERT_TRUE(store.open((data / "settings.db").string()));
        const long long v = store.getInt("storm", -1);
        if (traced >= 0)
            EXPECT_TRUE(v == traced || (v == traced + 1 && v <= last))
                << "traced " << traced << ", holds " << v;
        else
            EXPECT_TRUE(v == held || v == first) << "held " << held << ", holds " << v;
        // The note is written after the counter: it holds the same value or the one before.
        const std::string note = store.getString("stormNote", "");
        EXPECT_TRUE(note == noteOf(v) || note == noteOf(v - 1) || (v == first && note == noteOf(held)))
            << "count " << v << ", note '" << note << "'";
        store.reset();
        held = v;
    }
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos)
            << "moved aside: " << entry.path();
    // Every kill must land while the storm is on, or the test shows nothing.
    EXPECT_EQ(midStorm, kKills);
    std::printf("kill storm: %d kills, %d in the middle of the writes, at most %lld writes past the one waited for "
                "(a storm takes %.2f s here)\n",
                kKills, midStorm, mostAhead, wholeSec);
    fs::remove_all(dir);
}

}  // namespace
