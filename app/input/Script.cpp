/*
 * Turns script text into commands and commands back into text. ScriptReader::next reads line by
 * line until one holds a command, and parseScript repeats it to collect a whole script. The first
 * bad line stores an error that stops the reader for good. formatCommand goes the other way, one
 * line per command.
 */
#include "app/input/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace wedding {

namespace {

constexpr double kMaxCoordinate = 1e9;
constexpr double kMaxWaitSec = 1e6;
constexpr double kMaxDragSteps = 100000;

// The whole word must be a finite number: "1e3" passes, "12x", "inf" and "nan" do not. On failure
// `out` may already be overwritten, so callers must check the result first.
bool parseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// Reads one point: "@path" or two numbers.
bool readPoint(std::vector<std::string>& words, size_t& i, ScriptPoint& p) {
    // On success `i` moves past the words used, one for a name and two for numbers, so a drag can
    // read its second point with a second call. A lone "@" falls through to the number branch and
    // fails there.
    if (i >= words.size()) return false;
    if (words[i].size() > 1 && words[i][0] == '@') {
        p.nodePath = words[i].substr(1);
        ++i;
        return true;
    }
    double x, y;
    if (i + 1 >= words.size() || !parseNumber(words[i], x) || !parseNumber(words[i + 1], y)) return false;
    // Points are floats: a larger number would become infinite.
    if (std::fabs(x) > kMaxCoordinate || std::fabs(y) > kMaxCoordinate) return false;
    p.x = static_cast<float>(x);
    p.y = static_cast<float>(y);
    i += 2;
    return true;
}

// A name is written back as a name, not as the point it resolved to. %g keeps six significant
// digits: 1234.567 becomes 1234.57.
std::string pointText(const ScriptPoint& p) {
    if (!p.nodePath.empty()) return "@" + p.nodePath;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g %g", p.x, p.y);
    return buf;
}

}  // namespace

bool ScriptReader::next(ScriptCommand& out) {
    while (error_.empty() && at_ < text_.size()) {
        // A last line without a newline gives npos, which is cut to the text's size; at_ then
        // lands one past the end and the loop stops.
        const std::size_t end = std::min(text_.find('\n', at_), text_.size());
        const std::string raw(text_.substr(at_, end - at_));
        at_ = end + 1;
        // line_ moves on together with at_, so offset() and line() describe the same next line
        // even after a failure.
        const int lineNo = line_++;
        auto fail = [&](const std::string& why) {
            error_ = "line " + std::to_string(lineNo) + ": " + why + ": " + raw;
            return false;
        };
        // The comment is cut before the words are split, so a '#' inside a string value ends that
        // value too.
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;

        ScriptCommand c{};
        c.line = lineNo;
        const std::string& op = w[0];
        // Counts the words used so far. Each branch moves it past what it read, and the check at
        // the end rejects leftovers.
        size_t i = 1;
        if (op == "wait") {
            c.op = ScriptOp::Wait;
            if (w.size() != 2 || !parseNumber(w[1], c.seconds) || c.seconds < 0 || c.seconds > kMaxWaitSec)
                return fail("wait needs seconds");
            i = 2;
        } else if (op == "down" || op == "move" || op == "up" || op == "cancel" || op == "tap") {
            c.op = op == "down"   ? ScriptOp::Down
                   : op == "move" ? ScriptOp::Move
                   : op == "up"   ? ScriptOp::Up
                   : op == "cancel" ? ScriptOp::Cancel
                                    : ScriptOp::Tap;
            if (!readPoint(w, i, c.a)) return fail(op + " needs a point");
        } else if (op == "drag") {
            c.op = ScriptOp::Drag;
            if (!readPoint(w, i, c.a) || !readPoint(w, i, c.b)) return fail("drag needs two points");
            // Without a step count the command keeps its default of 30. In "drag 0 0 10 10 5" the
            // points use words 1 to 4, so `i` is 5 and the steps are read from there.
            if (i < w.size()) {
                double steps;
                if (!parseNumber(w[i], steps) || steps < 1 || steps > kMaxDragSteps || steps != std::floor(steps))
                    return fail("drag steps must be a positive whole number");
                c.steps = static_cast<int>(steps);
                ++i;
            }
        } else if (op == "key") {
            if (w.size() != 2 || w[1] != "back") return fail("only 'key back' is known");
            c.op = ScriptOp::KeyBack;
            i = 2;
        } else if (op == "background" || op == "foreground") {
            c.op = op == "background" ? ScriptOp::Background : ScriptOp::Foreground;
        } else if (op == "set") {
            c.op = ScriptOp::Set;
            if (w.size() < 4) return fail("set needs KEY TYPE VALUE");
            c.key = w[1];
            c.type = w[2];
            // A string value may hold spaces: take the rest of the line.
            size_t pos = line.find(w[2], line.find(w[1]) + w[1].size()) + w[2].size();
            // At least four words were found, so a value exists here. Spaces inside it are kept,
            // while those around it and a trailing carriage return are dropped.
            size_t start = line.find_first_not_of(" \t", pos);
            size_t last = line.find_last_not_of(" \t\r");
            c.value = line.substr(start, last - start + 1);
            double number;
            if (c.type == "bool") {
                if (c.value != "true" && c.value != "false") return fail("bool value must be true or false");
            } else if (c.type == "int") {
                // The range is checked while the value is still a double, since converting one
                // that does not fit an int is undefined. "5 6" fails because the value is the rest
                // of the line.
                if (!parseNumber(c.value, number) || number != std::floor(number) ||
                    number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                    return fail("int value expected");
            } else if (c.type != "string") {
                return fail("type must be bool, int or string");
            }
            i = w.size();
        } else {
            return fail("unknown command '" + op + "'");
        }
        if (i != w.size()) return fail("unexpected words after the command");
        // `out` is written only once the whole line has passed, so a failed read leaves the
        // caller's command as it was.
        out = std::move(c);
        return true;
    }
    return false;
}

// One bad line discards the commands read before it. `error` is left untouched on success.
std::optional<Script> parseScript(const std::string& text, std::string& error) {
    Script script;
    ScriptReader reader(text);
    for (ScriptCommand c; reader.next(c);) script.commands.push_back(std::move(c));
    if (!reader.error().empty()) {
        error = reader.error();
        return std::nullopt;
    }
    return script;
}

std::string formatCommand(const ScriptCommand& c) {
    char buf[64];
    switch (c.op) {
        case ScriptOp::Wait:
            std::snprintf(buf, sizeof buf, "wait %.4f", c.seconds);
            return buf;
        case ScriptOp::Down: return "down " + pointText(c.a);
        case ScriptOp::Move: return "move " + pointText(c.a);
        case ScriptOp::Up: return "up " + pointText(c.a);
        case ScriptOp::Cancel: return "cancel " + pointText(c.a);
        case ScriptOp::Tap: return "tap " + pointText(c.a);
        case ScriptOp::Drag:
            // The step count is written even when it is the default, so the line does not depend
            // on that default when read again.
            return "drag " + pointText(c.a) + " " + pointText(c.b) + " " + std::to_string(c.steps);
        case ScriptOp::KeyBack: return "key back";
        case ScriptOp::Background: return "background";
        case ScriptOp::Foreground: return "foreground";
        case ScriptOp::Set: return "set " + c.key + " " + c.type + " " + c.value;
    }
    return "";
}

}  // namespace wedding
