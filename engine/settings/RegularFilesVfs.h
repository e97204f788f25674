#pragma once
// The settings store's files as SQLite opens them (internal): SQLite's own
// file layer, but a name that is not a regular file (a FIFO, a socket, a
// device, a folder) is never opened. Opening a FIFO waits for a writer that
// never comes, and a read from one blocks for ever: the game would hang at its
// start. Checked for the store itself, its WAL, its -shm and any journal.

#include <string>

namespace engine::settings {

// The name of that file layer, for sqlite3_open_v2 (registered on first use).
const char* regularFilesVfs();

// Why the last open on this thread was refused ("settings.db-wal is a FIFO,
// not a regular file"), and forgets it; "" when none was.
std::string takeRefusal();

}  // namespace engine::settings
