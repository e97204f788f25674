#pragma once
// Reading an input script file with limits: `--script` may name anything
// (/dev/zero, a file of one endless line), and the run must not read until
// memory runs out.

#include <cstddef>
#include <string>

namespace wedding {

inline constexpr std::size_t kMaxScriptLineBytes = 4096;
inline constexpr std::size_t kMaxScriptBytes = 64u << 20;

// The whole text of `path`; false with `error` ("line N: longer than 4096
// bytes", "cannot read it: ...") when it cannot be read within the limits.
bool readScriptFile(const std::string& path, std::string& text, std::string& error);

}  // namespace wedding
