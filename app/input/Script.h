#pragma once
// The headless input script: one command a line, '#' starts a comment.
// Points are design units or "@name" / "@parent/child" (resolved when the
// command runs, against the running scene). See README "Input script".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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

// A command at a design point: a touch phase, a tap or a drag from there, or one that takes no point.
inline ScriptCommand commandAt(ScriptOp op, float x = 0, float y = 0) {
    ScriptCommand c{};
    c.op = op;
    c.a.x = x;
    c.a.y = y;
    return c;
}

struct Script {
    std::vector<ScriptCommand> commands;
};

// Reads a script's commands one at a time, straight from its text (never
// copied): a script may be 64 MiB, and all its commands held at once would
// take thirty times its size.
class ScriptReader {
public:
    // Reads `text` (which must outlive the reader) from byte `from`, the start of line `line`.
    explicit ScriptReader(std::string_view text, std::size_t from = 0, int line = 1)
        : text_(text), at_(from), line_(line) {}
    // The next command into `out`; false at the end of the text, or at a line that is no
    // command (then error() says "line N: ...").
    bool next(ScriptCommand& out);
    const std::string& error() const { return error_; }
    // Where the line after the last one read begins, and its number.
    std::size_t offset() const { return at_; }
    int line() const { return line_; }

private:
    std::string_view text_;
    std::size_t at_;
    int line_;
    std::string error_;
};

// Parses a script; on error returns nullopt and sets `error` to "line N: ...".
std::optional<Script> parseScript(const std::string& text, std::string& error);

// Writes a command back as a script line (used by input recording).
std::string formatCommand(const ScriptCommand& command);

}  // namespace wedding
