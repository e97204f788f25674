/*
 * Checks the script language from text to commands and back. One test parses a script that uses
 * every command and looks at chosen fields, one feeds bad lines and compares the start of the
 * error, and one formats parsed commands and parses the result again.
 */
#include <gtest/gtest.h>

#include "app/input/Script.h"

using wedding::parseScript;
using wedding::ScriptOp;

TEST(Script, ParsesEveryCommandWithCommentsAndNamedPoints) {
    std::string error;
    auto script = parseScript(
        "# a comment\n"
        "set soundState bool false\n"
        "set greeting string hello there\n"
        "wait 1.5   # trailing comment\n"
        "tap 480 320\n"
        "down @playBtn\n"
        "move @grid/up\n"
        "up 10 20\n"
        "cancel 1 2\n"
        "drag 100 100 @dummyGirl 12\n"
        "drag 0 0 10 10\n"
        "key back\n"
        "background\n"
        "foreground\n",
        error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->commands;
    // Fourteen lines give thirteen commands, as the line holding just a comment adds none.
    ASSERT_EQ(c.size(), 13u);
    EXPECT_EQ(c[0].op, ScriptOp::Set);
    EXPECT_EQ(c[0].key, "soundState");
    // A string value runs to the end of the line, spaces included.
    EXPECT_EQ(c[1].value, "hello there");
    EXPECT_DOUBLE_EQ(c[2].seconds, 1.5);
    EXPECT_EQ(c[2].line, 4);
    EXPECT_FLOAT_EQ(c[3].a.x, 480);
    EXPECT_EQ(c[4].a.nodePath, "playBtn");
    // The @ is dropped, while the slash stays in the path.
    EXPECT_EQ(c[5].a.nodePath, "grid/up");
    EXPECT_EQ(c[8].b.nodePath, "dummyGirl");
    EXPECT_EQ(c[8].steps, 12);
    // A drag without a step count gets 30.
    EXPECT_EQ(c[9].steps, 30);
    EXPECT_EQ(c[10].op, ScriptOp::KeyBack);
    EXPECT_EQ(c[12].op, ScriptOp::Foreground);
}

TEST(Script, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"wait 1\njump 3 4\n", "line 2: unknown command"},
        {"tap 1\n", "line 1: tap needs a point"},
        {"wait -1\n", "line 1: wait needs seconds"},
        {"\n\ndrag 1 2 3 4 0\n", "line 3: drag steps"},
        {"key home\n", "line 1: only 'key back'"},
        {"set a float 1\n", "line 1: type must be"},
        {"set a bool yes\n", "line 1: bool value"},
        {"tap 1 2 3\n", "line 1: unexpected words"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseScript(c.text, error)) << c.text;
        // rfind at position 0 matches only at the start, so the expected text may leave out the
        // end of the message but not the line number.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
}

TEST(Script, FormattedCommandsParseBackToTheSame) {
    std::string error;
    auto script = parseScript("wait 0.25\ntap @a/b\ndrag 1 2 3 4 5\nset k int 7\nkey back\n", error);
    ASSERT_TRUE(script);
    std::string again;
    for (const auto& c : script->commands) again += wedding::formatCommand(c) + "\n";
    auto reparsed = parseScript(again, error);
    ASSERT_TRUE(reparsed) << error;
    ASSERT_EQ(reparsed->commands.size(), script->commands.size());
    // Commands are compared by their formatted text, so this catches a difference only where
    // formatCommand writes it out.
    for (size_t i = 0; i < script->commands.size(); ++i)
        EXPECT_EQ(wedding::formatCommand(reparsed->commands[i]), wedding::formatCommand(script->commands[i]));
}
