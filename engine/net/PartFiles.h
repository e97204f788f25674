#pragma once
// The temporary files of the downloads this process is writing (internal).
// At exit the network thread is left behind when it does not stop within a
// second (a name lookup that does not return, a picture still being
// checked), and its transfers with it: their files are removed from here, so
// a normal exit leaves no ".part-" file behind.

#include <string>

namespace engine::net {

// A download's temporary file, from its creation until it is renamed or removed.
void holdPart(const std::string& path);
void releasePart(const std::string& path);
// Removes every file still held (the transfers are abandoned); returns how many.
int removeHeldParts();

}  // namespace engine::net
