#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/base/Trace.h"

namespace engine {

namespace {
bool g_quiet = false;
}

void setLogQuiet(bool quiet) { g_quiet = quiet; }

void log(const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string line = n < 0 ? std::string() : std::string(buffer, std::min<size_t>(n, sizeof buffer - 1));
    if (!g_quiet) std::fprintf(stderr, "%s\n", line.c_str());
    trace::emit("log", {{"text", line}});
}

}  // namespace engine
