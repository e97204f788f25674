#pragma once
// What only the browser build does with files: the writable folder lives on
// IndexedDB (IDBFS, mounted by the page before the game starts), so what is
// written there is flushed to it right after the write (a closed tab loses
// nothing), and a photo is also offered to the player as a download. In the
// desktop build these do nothing.

#include <string>

namespace engine::browser {

#ifdef __EMSCRIPTEN__
// Flushes the writable folder to IndexedDB (soon, once for many writes in a row).
void persistFiles();
// Offers the file to the player as a download named after it.
void offerDownload(const std::string& path);
#else
inline void persistFiles() {}
inline void offerDownload(const std::string&) {}
#endif

}  // namespace engine::browser
