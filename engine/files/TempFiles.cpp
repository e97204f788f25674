/*
 * Takes a file from a temporary name to its final one and clears away what was left half-way. The
 * order is createTempBeside, the writing, closeDurably, then renameDurably: the bytes must be
 * synced before the rename puts them under the target's name. sweepStaleTemps knows leftovers by
 * their name and by a lock it can take, so the name check must keep matching the names
 * createTempBeside makes.
 */
#include "engine/files/TempFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMarker = ".part-";
constexpr std::size_t kRandomChars = 6;  // mkstemp's XXXXXX

// "photo.jpg.part-a1B2c3" passes; ".part-a1B2c3" has no target before the marker and "x.part-abc"
// has three characters after it, so both fail.
bool isOurTempName(const std::string& name) {
    const std::size_t at = name.rfind(kMarker);
    if (at == std::string::npos || at == 0) return false;
    const std::size_t tail = at + std::char_traits<char>::length(kMarker);
    if (name.size() - tail != kRandomChars) return false;
    for (std::size_t i = tail; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

TempFile createTempBeside(const std::string& target) {
    TempFile t;
    t.path = target + kMarker + std::string(kRandomChars, 'X');
    // mkostemp writes the chosen characters over the X's in place, so t.path then holds the real
    // name.
    t.fd = ::mkostemp(t.path.data(), O_CLOEXEC);
    if (t.fd < 0) return t;
    ::flock(t.fd, LOCK_EX);
    ::fchmod(t.fd, 0644);  // a picture like any other, not a private temporary file
    return t;
}

bool closeDurably(std::FILE* file) {
    const bool synced = std::fflush(file) == 0 && !std::ferror(file) && ::fsync(::fileno(file)) == 0;
    const int why = errno;
    const bool closed = std::fclose(file) == 0;
    if (!synced) errno = why;  // the first failure's reason, not the close's
    return synced && closed;
}

bool renameDurably(const std::string& temp, const std::string& target) {
    if (std::rename(temp.c_str(), target.c_str()) != 0) return false;
    const std::size_t slash = target.rfind('/');
    // "a/b.png" gives "a", "b.png" gives "." and "/b.png" gives "/".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

int sweepStaleTemps(const std::string& dir) {
    std::error_code ec;
    int removed = 0;
    fs::directory_iterator it(dir, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isOurTempName(name)) continue;
        std::error_code statEc;
        if (!fs::is_regular_file(it->symlink_status(statEc))) continue;
        const std::string path = it->path().string();
        // The name may have changed hands since the check above: O_NOFOLLOW refuses a link, and
        // O_NONBLOCK keeps a FIFO from stalling the sweep.
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // Held: another copy of the game is writing it right now.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0) ++removed;
        ::close(fd);
    }
    return removed;
}

}  // namespace engine
