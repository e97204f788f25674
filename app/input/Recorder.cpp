#include "app/input/Recorder.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace wedding {

namespace {

// The shortest text that reads back to the same float.
std::string number(float v) {
    char buf[32];
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has no floating-point to_chars: the fewest digits that read back.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
#else
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
#endif
}

}  // namespace

Recorder::Recorder(const std::string& path, double frameSec)
    : file_(std::fopen(path.c_str(), "w")), frameSec_(frameSec) {}

Recorder::~Recorder() { finish(); }

std::string Recorder::waitLine(long long frames, double frameSec) {
    // The player ends a wait on the first frame at or after its clock: a wait a hair short of
    // the frames still ends on the last of them, one a hair long would cost a frame more.
    long long tenthsOfMs = static_cast<long long>(std::floor(double(frames) * frameSec * 1e4 + 1e-6));
    std::string text = std::to_string(tenthsOfMs / 10000);
    if (long long rest = tenthsOfMs % 10000) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04lld", rest);
        std::string fraction = digits;
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return "wait " + text;
}

std::string Recorder::inputLine(const ScriptCommand& c) {
    auto at = [&c](const char* op) { return std::string(op) + " " + number(c.a.x) + " " + number(c.a.y); };
    switch (c.op) {
        case ScriptOp::Down: return at("down");
        case ScriptOp::Move: return at("move");
        case ScriptOp::Up: return at("up");
        case ScriptOp::Cancel: return at("cancel");
        default: return formatCommand(c);
    }
}

void Recorder::writeHeader(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) writeLine("# " + line);
}

void Recorder::input(const ScriptCommand& c) {
    if (framesSinceInput_ > 0) writeLine(waitLine(framesSinceInput_, frameSec_));
    framesSinceInput_ = 0;
    writeLine(inputLine(c));
}

void Recorder::finish() {
    if (!file_) return;
    if (framesSinceInput_ > 0) writeLine(waitLine(framesSinceInput_, frameSec_));
    framesSinceInput_ = 0;
    if (std::fclose(file_) != 0 && error_ == 0) error_ = errno ? errno : EIO;
    file_ = nullptr;
}

void Recorder::writeLine(const std::string& line) {
    if (!file_ || error_ != 0) return;
    errno = 0;
    // Flushed: a run that crashes still leaves what it recorded (a bug report).
    if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF || std::fflush(file_) != 0)
        error_ = errno ? errno : EIO;
}

}  // namespace wedding
