#include "app/input/ScriptFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace wedding {

bool readScriptFile(const std::string& path, std::string& text, std::string& error) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
        error = std::string("cannot read it: ") + std::strerror(errno);
        return false;
    }
    text.clear();
    std::size_t line = 1, lineBytes = 0;
    char buffer[8192];
    std::size_t n;
    while (error.empty() && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        for (std::size_t i = 0; i < n; ++i) {
            if (buffer[i] == '\n') {
                ++line;
                lineBytes = 0;
            } else if (++lineBytes > kMaxScriptLineBytes) {
                error = "line " + std::to_string(line) + ": longer than " + std::to_string(kMaxScriptLineBytes) +
                        " bytes";
                break;
            }
        }
        if (!error.empty()) break;
        if (text.size() + n > kMaxScriptBytes) error = "longer than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
        else text.append(buffer, n);
    }
    if (error.empty() && std::ferror(in)) error = std::string("cannot read it: ") + std::strerror(errno);
    std::fclose(in);
    return error.empty();
}

}  // namespace wedding
