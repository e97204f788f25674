// Input scripts found by fuzzing the parser: numbers it accepted that broke
// the run later. Each is now an error at its line, or means what it says.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/input/Script.h"
#include "app/input/ScriptPlayer.h"
#include "engine/settings/SettingsStore.h"
#include "support/Program.h"

namespace {

using wedding::parseScript;

TEST(ScriptInput, NumbersThatWouldBreakTheRunAreErrorsAtTheirLine) {
    const char* const cases[] = {
        "tap 4e300 1\n",                     // became an infinite float point, written back as "inf"
        "drag 0 0 10 10 1e300\n",            // steps converted to an int: undefined
        "wait 1e300\n",                      // a frame count beyond any integer
        "set k int 99999999999999999999\n",  // threw out of range when the run applied it
        "set k int 3000000000\n",            // does not fit the store's int
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(parseScript(text, error));
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

TEST(ScriptInput, AnIntIsWrittenAsTheNumberTheParserRead) {
    std::string error;
    auto script = parseScript("set a int 1e3\nset b int -2147483648\nset c int 7.0\n", error);
    ASSERT_TRUE(script) << error;
    auto& store = engine::SettingsStore::instance();
    store.reset();
    for (const auto& c : script->commands) wedding::ScriptPlayer::applySet(c);
    EXPECT_EQ(store.getInt("a", 0), 1000);  // was 1: the value was read again up to the 'e'
    EXPECT_EQ(store.getInt("b", 0), -2147483648);
    EXPECT_EQ(store.getInt("c", 0), 7);
    store.reset();
}

// A script's commands all held in memory at once, and copied on their way to
// the player, would cost thirty times its text (a 33 MB script peaked at
// 1.2 GB so, a 64 MiB one, the most a script may be, at 2.1 GB). Only its text
// is kept; the player reads its commands as they come due. The peaks are the program's own
// (VmHWM, from wait4), against the same program playing a one-line script.
TEST(ScriptInput, ALongScriptCostsItsTextAndLittleMore) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "not under the address sanitizer: its quarantine keeps what the parser frees";
#endif
    const std::filesystem::path dir = program::scratch("long-script");
    constexpr std::size_t kScriptBytes = 16u << 20;
    const std::string line = "move 480 320\n";  // a command that takes no frame
    std::string text;
    text.reserve(kScriptBytes);
    while (text.size() + line.size() < kScriptBytes) text += line;
    text += "wait 1\n";
    std::ofstream(dir / "long.script") << text;
    std::ofstream(dir / "short.script") << "wait 1\n";
    auto peakBytes = [&](const char* script) {
        const pid_t pid = program::startWedding(
            "--script " + (dir / script).string() + " --data-dir " + (dir / "data").string(), dir);
        int status = 0;
        rusage usage{};
        EXPECT_EQ(::wait4(pid, &status, 0, &usage), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << script;
        return static_cast<long long>(usage.ru_maxrss) * 1024;
    };
    const long long floor = peakBytes("short.script"), peak = peakBytes("long.script");
    EXPECT_LT(peak - floor, static_cast<long long>(2 * kScriptBytes))
        << "peak " << (peak >> 20) << " MiB, " << (floor >> 20) << " MiB with a one-line script";
}

}  // namespace
