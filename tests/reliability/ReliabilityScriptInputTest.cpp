// Input scripts found by fuzzing the parser: numbers it accepted that broke
// the run later. Each is now an error at its line, or means what it says.
#include <gtest/gtest.h>

#include "app/input/Script.h"
#include "app/input/ScriptPlayer.h"
#include "engine/settings/SettingsStore.h"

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

}  // namespace
