#include "engine/settings/RegularFilesVfs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <mutex>

namespace engine::settings {
namespace {

sqlite3_vfs* base = nullptr;
sqlite3_vfs shim;
thread_local std::string refusal;

const char* kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISDIR(mode)) return "a folder";
    return "not a file";
}

// False (and the refusal noted) when `name` exists and is not a regular file.
// A stat never blocks; what it cannot reach (a loop of links, a missing
// folder) is left to SQLite's own open, which says why.
bool regularOrAbsent(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
    const std::size_t slash = name.rfind('/');
    refusal = name.substr(slash == std::string::npos ? 0 : slash + 1) + " is " + kindOf(st.st_mode) +
              ", not a regular file";
    return false;
}

int openRegular(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    if (name) {
        const std::string path = name;
        // The -shm is opened by SQLite's locking code, not through here: checked with its
        // database (an immutable one is read without it).
        const bool withIndex = (flags & SQLITE_OPEN_MAIN_DB) && !sqlite3_uri_boolean(name, "immutable", 0);
        const bool refused = !regularOrAbsent(path) || (withIndex && !regularOrAbsent(path + "-shm"));
        if (refused) {
            // The caller's file must look unopened, so SQLite never closes it.
            file->pMethods = nullptr;
            return SQLITE_CANTOPEN;
        }
    }
    return base->xOpen(base, name, file, flags, outFlags);
}

}  // namespace

const char* regularFilesVfs() {
    static std::once_flag once;
    std::call_once(once, [] {
        base = sqlite3_vfs_find(nullptr);
        shim = *base;  // the same methods and data: only the open is ours
        shim.zName = "wedding-regular-files";
        shim.pNext = nullptr;
        shim.xOpen = openRegular;
        sqlite3_vfs_register(&shim, 0);
    });
    return shim.zName;
}

std::string takeRefusal() {
    std::string why = std::move(refusal);
    refusal.clear();
    return why;
}

}  // namespace engine::settings
