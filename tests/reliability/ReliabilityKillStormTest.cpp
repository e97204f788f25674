// The settings store survives the program being killed: `wedding` writes a
// storm of settings from a script and is killed with SIGKILL at a random
// moment, 100 times over the same folder. Each time the store opens as it
// was left and holds the last write the program had finished (the trace is
// written after each commit, a line at a time), or the one after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "engine/settings/SettingsStore.h"
#include "support/Program.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 100;
constexpr long long kWritesPerRun = 1500;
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

// The last counter value the run traced (written and committed before the line), or -1.
long long lastTracedCount(const fs::path& trace) {
    const std::string mark = R"("key":"storm","type":"int","value":)";
    long long last = -1;
    std::ifstream in(trace);
    for (std::string l; std::getline(in, l);)
        if (size_t at = l.find(mark); at != std::string::npos)
            last = std::atoll(l.c_str() + at + mark.size());
    return last;
}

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
    auto args = [&](int run) {
        fs::path script = dir / ("storm-" + std::to_string(run) + ".txt");
        if (!fs::exists(script)) std::ofstream(script) << stormScript(run);
        return "--data-dir " + data.string() + " --trace " +
               (dir / ("trace-" + std::to_string(run) + ".jsonl")).string() + " --script " + script.string();
    };
    // A whole storm left alone tells how long one takes here (sanitized builds are slower).
    const double wholeSec = runSeconds(args(0), dir);
    std::mt19937 random(11);
    // Kills land in [earliest, latest] after the start; the window follows how fast storms run now.
    double earliestSec = 0.1 * wholeSec, latestSec = wholeSec;

    auto& store = engine::SettingsStore::instance();
    long long held = kWritesPerRun;  // what run 0 left
    int midStorm = 0;
    for (int run = 1; run <= kKills; ++run) {
        SCOPED_TRACE("kill " + std::to_string(run));
        const std::string a = args(run);
        pid_t pid = program::startWedding(a, dir);
        std::this_thread::sleep_for(std::chrono::duration<double>(
            std::uniform_real_distribution<double>(earliestSec, latestSec)(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);

        const long long traced = lastTracedCount(dir / ("trace-" + std::to_string(run) + ".jsonl"));
        const long long first = run * kRunBase + 1, last = run * kRunBase + kWritesPerRun;
        if (traced > first && traced < last) ++midStorm;
        // Too late (the storm was over) or too early (not begun): move the window.
        if (traced == last) latestSec = std::max(earliestSec * 1.2, latestSec * 0.8);
        if (traced < first) earliestSec = std::min(latestSec * 0.8, earliestSec * 1.2);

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
    // Most kills must land while the storm is on, or the test shows nothing.
    EXPECT_GE(midStorm, kKills / 4);
    std::printf("kill storm: %d kills, %d in the middle of the writes (a storm takes %.2f s here)\n", kKills,
                midStorm, wholeSec);
    fs::remove_all(dir);
}

}  // namespace
