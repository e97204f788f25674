/*
 * Runs xdg-open as a child process and passes on its outcome through a callback. A refusal calls
 * `told` before showFolder returns; a started child is waited for on a detached thread, which
 * posts the answer to the main thread.
 */
#include "engine/files/ShowFolder.h"

#include <filesystem>

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#endif

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace engine {

namespace {
bool showing = false;
}  // namespace

void setFolderShowing(bool on) { showing = on; }
bool folderShowing() { return showing; }

void showFolder(const std::string& folder, std::function<void(bool shown)> told) {
#ifdef __EMSCRIPTEN__
    (void)folder;
    told(false);
#else
    std::error_code ec;
    if (!showing || !std::filesystem::is_directory(folder, ec)) {
        told(false);
        return;
    }
    std::string program = "xdg-open";
    std::string argument = folder;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so strerror takes `failed` and not errno.
    if (failed) {
        log("files: cannot start xdg-open for %s (%s)", folder.c_str(), std::strerror(failed));
        told(false);
        return;
    }
    // A thread of its own waits for it, so the game never does.
    std::thread([pid, told = std::move(told)] {
        int status = 0;
        const bool ended = waitpid(pid, &status, 0) == pid;
        // Only a normal exit with status 0 counts: an xdg-open ended by a signal gives false.
        const bool shown = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        MainThread::post([told, shown] { told(shown); });
    }).detach();
#endif
}

}  // namespace engine
