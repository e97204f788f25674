#pragma once
// Files of ours being written: each goes to "<target>.part-XXXXXX" beside its
// target and is renamed over it only when complete (a download, the photo).
// While this process has one open it holds a lock on it, so the sweep at the
// next start can tell the ones a killed process left (Android ends apps that
// way) from the ones another running copy of the game is still writing.

#include <string>

namespace engine {

struct TempFile {
    int fd = -1;       // open for writing, locked; -1 when it could not be created (errno says why)
    std::string path;  // "<target>.part-XXXXXX"
};

// Creates a new temporary file beside `target` (never an existing name, so
// never through a link), readable like any other file (0644).
TempFile createTempBeside(const std::string& target);

// Removes the temporary files of ours in `dir` that no running process
// holds (regular files only; links and anything else are left). Returns how many.
int sweepStaleTemps(const std::string& dir);

}  // namespace engine
