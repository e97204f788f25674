#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/base/Trace.h"

namespace engine {

namespace {
bool g_quiet = false;

// Control bytes escaped as the trace's JSON escapes them: a CR or LF in a
// feed's address must not forge a line of its own, an ESC not drive the terminal.
std::string escapedControls(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (unsigned char c : line) {
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\u%04x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}
}  // namespace

void setLogQuiet(bool quiet) { g_quiet = quiet; }

void log(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string line = n < 0 ? std::string() : std::string(buffer, std::min<size_t>(n, sizeof buffer - 1));
    if (!g_quiet) std::fprintf(stderr, "%s\n", escapedControls(line).c_str());
    trace::emit("log", {{"text", line}});
}

}  // namespace engine
