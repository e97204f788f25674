#pragma once
// Opens a folder in the file manager of the person at the computer, with
// xdg-open started directly (a fixed argument list, no shell, so no name can
// change the command). Off until the program turns it on: runs with no one at
// the screen (headless, tests) never start a file manager.

#include <string>

namespace engine {

// On in a window on the desktop; off by default.
void setFolderShowing(bool on);
bool folderShowing();

// Starts xdg-open on `folder` (not waited for). False when showing is off,
// the folder is no folder, or xdg-open could not be started.
bool showFolder(const std::string& folder);

}  // namespace engine
