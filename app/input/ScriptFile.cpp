#include "app/input/ScriptFile.h"

#include <sys/stat.h>

#include <algorithm>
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
    // A file says how big it is: its text is held once, not grown by doubling (which takes up to
    // twice the script while it is read). A pipe or a device grows as it comes.
    struct stat st {};
    if (::fstat(::fileno(in), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        text.reserve(std::min<std::size_t>(static_cast<std::size_t>(st.st_size), kMaxScriptBytes));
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
