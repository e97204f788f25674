/*
 * Turns stop signals and failed writes into exit statuses. The handler only stores the signal's
 * number; the loops find it when they call stopRequested between frames, so the shutdown itself
 * runs outside the handler. A signal outranks a write failure.
 */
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
    // Any second signal counts, even SIGTERM after SIGINT. The raised signal is blocked while this
    // handler runs, so the default action takes it on return.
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
    // System calls the signal interrupts are resumed where possible, instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int stopRequested(const RunOutputs& outputs) {
    if (g_signal == SIGINT) return kExitInterrupted;
    if (g_signal == SIGTERM) return kExitTerminated;
    return outputFailure(outputs);
}

int outputFailure(const RunOutputs& outputs) {
    // Kept for the whole process: repeated calls return the status again but print nothing more.
    static bool traceSaid = false, recordingSaid = false;
    auto say = [](bool& said, const char* what, const std::string& path, int err) {
        if (!said) std::fprintf(stderr, "wedding: cannot write %s %s (%s)\n", what, path.c_str(), std::strerror(err));
        said = true;
    };
    const int traceError = engine::trace::fileError();
    if (traceError != 0) say(traceSaid, "the trace file", outputs.tracePath, traceError);
    if (outputs.recordError != 0) say(recordingSaid, "the recording", outputs.recordPath, outputs.recordError);
    return traceError != 0 || outputs.recordError != 0 ? kExitUsage : -1;
}

}  // namespace wedding
