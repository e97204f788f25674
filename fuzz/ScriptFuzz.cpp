// The input script parser takes any text. What it accepts, written back a
// line a command, must parse again to the same commands.
#include <cstdint>
#include <string>

#include "app/input/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = wedding::parseScript(text, error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) __builtin_trap();  // errors name their line
        return 0;
    }
    std::string written;
    for (const auto& c : script->commands) written += wedding::formatCommand(c) + "\n";
    auto again = wedding::parseScript(written, error);
    if (!again || again->commands.size() != script->commands.size()) __builtin_trap();
    for (std::size_t i = 0; i < script->commands.size(); ++i) {
        const auto& a = script->commands[i];
        const auto& b = again->commands[i];
        if (a.op != b.op || a.a.nodePath != b.a.nodePath || a.b.nodePath != b.b.nodePath ||
            a.steps != b.steps || a.key != b.key || a.type != b.type || a.value != b.value)
            __builtin_trap();
    }
    return 0;
}
