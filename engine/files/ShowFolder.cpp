#include "engine/files/ShowFolder.h"

#include <filesystem>

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#endif

#include "engine/base/Log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace engine {

namespace {
bool showing = false;
}  // namespace

void setFolderShowing(bool on) { showing = on; }
bool folderShowing() { return showing; }

bool showFolder(const std::string& folder) {
#ifdef __EMSCRIPTEN__
    (void)folder;
    return false;
#else
    std::error_code ec;
    if (!showing || !std::filesystem::is_directory(folder, ec)) return false;
    std::string program = "xdg-open";
    std::string argument = folder;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (failed) {
        log("files: cannot start xdg-open for %s (%s)", folder.c_str(), std::strerror(failed));
        return false;
    }
    // The game does not wait for it; a thread of its own reaps it when it ends.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
#endif
}

}  // namespace engine
