#pragma once
// What a run does differently on the desktop and in a browser, one source
// file each (DesktopRun.cpp, BrowserRun.cpp; the browser build picks its own
// in web/WebTargets.cmake). A page may not block and the browser build has no
// threads: the browser runs the window's passes from its own frames and gets
// the game ready on the main thread.

#include <functional>
#include <memory>

#include "app/run/Session.h"
#include "engine/host/HostBackend.h"

namespace wedding::platform {

// The host that answers the game's host calls here.
std::unique_ptr<engine::HostBackend> host();

// Runs `prepareGame` and `openWindow`, on the desktop at the same time (the game on a worker,
// the window on this thread: the GL driver takes most of the start-up), in a browser one after
// the other. Returns when both are done.
void prepareBesideWindow(const std::function<void()>& prepareGame, const std::function<void()>& openWindow);

// Runs the window's passes until the run ends and finishes it. The desktop returns the run's
// exit status; a browser returns 0 at once and keeps the session until its last pass.
int runWindow(std::unique_ptr<Session> session);

// A headless run ended with `status` (the page is told).
void headlessEnded(int status);

}  // namespace wedding::platform
