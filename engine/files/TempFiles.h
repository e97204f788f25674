#pragma once
// Files of ours being written: each goes to "<target>.part-XXXXXX" beside its
// target and is renamed over it only when complete (a download, the photo).
// While this process has one open it holds a lock on it, so the sweep at the
// next start can tell the ones a killed process left (Android ends apps that
// way) from the ones another running copy of the game is still writing.

#include <cstdio>
#include <string>

namespace engine {

struct TempFile {
    int fd = -1;       // open for writing, locked; -1 when it could not be created (errno says why)
    std::string path;  // "<target>.part-XXXXXX"
};

// Creates a new temporary file beside `target` (never an existing name, so
// never through a link), readable like any other file (0644).
TempFile createTempBeside(const std::string& target);

// Flushes a temporary file's stream, makes its bytes durable (fsync) and
// closes it. False with errno when a step failed (the stream is closed anyway).
bool closeDurably(std::FILE* file);

// Renames a finished temporary file over `target`, then makes the rename
// itself durable (the folder synced). With the file synced before, a power
// cut right after leaves the old file or the new one, never an empty one,
// on file systems that do not order the two. False with errno when the
// rename failed; a folder that cannot be synced leaves the rename done.
bool renameDurably(const std::string& temp, const std::string& target);

// Removes the temporary files of ours in `dir` that no running process
// holds (regular files only; links and anything else are left). Returns how many.
int sweepStaleTemps(const std::string& dir);

}  // namespace engine
