#include "app/run/StopRequests.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "app/run/Program.h"
#include "engine/base/Trace.h"

namespace wedding {

namespace {

volatile std::sig_atomic_t g_signal = 0;

void onStopSignal(int sig) {
    if (g_signal != 0) {  // asked twice: the run is stuck somewhere, end it now
        std::signal(sig, SIG_DFL);
        std::raise(sig);
        return;
    }
    g_signal = sig;
}

}  // namespace

void installStopSignals() {
    // SDL installs its own handlers only over the default ones; the hint says it outright.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int stopRequested(const std::string& tracePath) {
    if (g_signal == SIGINT) return kExitInterrupted;
    if (g_signal == SIGTERM) return kExitTerminated;
    if (int err = engine::trace::fileError(); err != 0) {
        static bool said = false;
        if (!said) std::fprintf(stderr, "wedding: cannot write the trace file %s (%s)\n", tracePath.c_str(),
                                std::strerror(err));
        said = true;
        return kExitUsage;
    }
    return -1;
}

}  // namespace wedding
