#pragma once
// Opens a folder in the file manager of the person at the computer, with
// xdg-open started directly (a fixed argument list, no shell, so no name can
// change the command). Off until the program turns it on: runs with no one at
// the screen (headless, tests) never start a file manager.

#include <functional>
#include <string>

namespace engine {

// On in a window on the desktop; off by default.
void setFolderShowing(bool on);
bool folderShowing();

// Starts xdg-open on `folder` (the game does not wait for it). `told(shown)`
// says whether the folder was opened: at once, false, when showing is off,
// the folder is no folder or xdg-open cannot be started; else on the main
// thread once xdg-open has ended (it ends as soon as it has handed the folder
// to a file manager, and says so; it says it failed when it found none).
void showFolder(const std::string& folder, std::function<void(bool shown)> told);

}  // namespace engine
