#pragma once
// What only the browser build does with files: the writable folder lives on
// IndexedDB (mounted by the page before the game starts), so what is written
// there is flushed to it right after the write (a closed tab loses nothing),
// and a file can be offered to the player as a download. The page does both
// (web/page-store.js, web/page-download.js). In the desktop build these do
// nothing.

#include <string>

namespace engine::browser {

#ifdef __EMSCRIPTEN__
// True where the writable folder is a copy flushed elsewhere (the browser's IndexedDB).
constexpr bool kFilesFlushed = true;
// Flushes the writable folder to IndexedDB (soon, once for many writes in a row).
void persistFiles();
// Offers the file to the player as a download, under a name of its own that no earlier one took.
void offerDownload(const std::string& path);
#else
constexpr bool kFilesFlushed = false;
inline void persistFiles() {}
inline void offerDownload(const std::string&) {}
#endif

}  // namespace engine::browser
