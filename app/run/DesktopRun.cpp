#include <SDL.h>

#include <thread>

#include "app/run/PlatformRun.h"
#include "app/run/WindowLoop.h"
#include "engine/files/ShowFolder.h"
#include "engine/host/DesktopHost.h"

namespace wedding::platform {

std::unique_ptr<engine::HostBackend> host() { return std::make_unique<engine::DesktopHost>(); }

void prepareBesideWindow(const std::function<void()>& prepareGame, const std::function<void()>& openWindow) {
    // Nothing else touches the game until the join.
    std::thread preparing([&prepareGame] {
        prepareGame();
        SDL_TLSCleanup();  // SDL frees its per-thread error text only for its own threads
    });
    openWindow();
    preparing.join();
}

int runWindow(std::unique_ptr<Session> session) {
    // Someone is at this screen: the parents' corner may open the album's folder for them.
    engine::setFolderShowing(true);
    int status;
    {
        WindowLoop loop(*session);
        while ((status = loop.runOnce()) < 0) loop.restUntilNextStep();
        loop.printStats();
    }
    return session->finish(status);
}

void headlessEnded(int) {}

}  // namespace wedding::platform
