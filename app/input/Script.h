#pragma once
// The headless input script: one command a line, '#' starts a comment.
// Points are design units or "@name" / "@parent/child" (resolved when the
// command runs, against the running scene). See README "Input script".

#include <optional>
#include <string>
#include <vector>

namespace wedding {

// A point as written: numbers, or a node name path to resolve later.
struct ScriptPoint {
    float x = 0, y = 0;
    std::string nodePath;  // non-empty for "@name"
};

enum class ScriptOp { Wait, Down, Move, Up, Cancel, Tap, Drag, KeyBack, Background, Foreground, Set };

struct ScriptCommand {
    ScriptOp op;
    int line = 0;
    double seconds = 0;          // Wait
    ScriptPoint a, b;            // touch points (b: drag end)
    int steps = 30;              // Drag
    std::string key, type, value;  // Set
};

struct Script {
    std::vector<ScriptCommand> commands;
};

// Parses a script; on error returns nullopt and sets `error` to "line N: ...".
std::optional<Script> parseScript(const std::string& text, std::string& error);

// Writes a command back as a script line (used by input recording).
std::string formatCommand(const ScriptCommand& command);

}  // namespace wedding
