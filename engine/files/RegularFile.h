#pragma once
// Opening a file for reading only when it is a regular file, and never
// waiting: opening a FIFO waits for a writer that may never come (one at the
// photo's place would freeze the game when the photo is shown), and a
// socket or a device is no picture of ours.

#include <cstdio>
#include <string>

namespace engine {

// A descriptor open for reading, or -1 with errno (EINVAL: not a regular file).
int openRegularFile(const std::string& path);
// The same as a stdio stream for binary reading, or null with errno.
std::FILE* openRegularStream(const std::string& path);

}  // namespace engine
