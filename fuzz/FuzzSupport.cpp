/*
 * Gives each fuzzing process a scratch folder named after its process id, so parallel runs never
 * overwrite each other's inputs, and points the engine's asset roots and writable path at it. The
 * folder is made on the first scratchDir call and removed when the process exits.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace fuzz {

namespace fs = std::filesystem;

const std::string& scratchDir() {
    // In memory where there is a tmpfs: every run writes its input.
    static const std::string dir = [] {
        fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("wedding-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d.string() + "/";
    }();
    return dir;
}

void setUpEngine() {
    engine::setLogQuiet(true);
    auto& files = engine::FileUtils::instance();
    files.setAssetRoots({scratchDir(), std::string(WEDDING_FIXTURES) + "/layouts"});
    files.resetSearchPaths();
    files.setWritablePath(scratchDir() + "data");
    // The folder goes with the process (libFuzzer ends with exit()).
    std::atexit([] {
        // The static path was built by the calls above, before this handler was registered, so it
        // is destroyed only after the handler has run. The error code keeps a failed removal from
        // throwing during exit.
        std::error_code ec;
        fs::remove_all(scratchDir(), ec);
    });
}

std::string writeInput(const std::uint8_t* data, std::size_t size, const std::string& name) {
    std::string path = scratchDir() + name;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

}  // namespace fuzz
