#include <memory>

#include "app/run/BrowserLoop.h"
#include "app/run/PlatformRun.h"
#include "app/run/WindowLoop.h"
#include "engine/host/WebHost.h"

namespace wedding::platform {

std::unique_ptr<engine::HostBackend> host() { return std::make_unique<engine::WebHost>(); }

void prepareBesideWindow(const std::function<void()>& prepareGame, const std::function<void()>& openWindow) {
    prepareGame();
    openWindow();
}

int runWindow(std::unique_ptr<Session> session) {
    // The browser calls the passes after this returns: the session and the loop live on until the end.
    Session* kept = session.release();
    auto loop = std::make_shared<WindowLoop>(*kept);
    browser::run({[loop] { return loop->runOnce(); }, [loop](bool hidden) { loop->toBackground(hidden); },
                  [loop] { loop->backKey(); },
                  [kept](int status) {
                      kept->finish(status);
                      delete kept;
                  }});
    return 0;
}

void headlessEnded(int status) { browser::ended(status); }

}  // namespace wedding::platform
