#pragma once
// Reasons from outside the game to end a run at once: SIGINT (Ctrl-C) and
// SIGTERM (a CI time-out, a service manager), and a trace file or a recording
// that stopped taking lines. The run's loops ask between frames and end the
// run the normal way (the trace's "exit" event, the settings store closed).

#include <string>

namespace wedding {

// Exit statuses of a run ended by a signal (the shell's 128 + the signal's number).
inline constexpr int kExitInterrupted = 130;  // SIGINT
inline constexpr int kExitTerminated = 143;   // SIGTERM

// Catches SIGINT and SIGTERM from now on, before SDL can make them quit events
// that a headless run never reads. A second one while the run ends ends the
// process at once.
void installStopSignals();

// What a run writes as it goes: where, and the errno of the first write that
// failed (0 while every write went in).
struct RunOutputs {
    std::string tracePath;
    std::string recordPath;
    int recordError = 0;
};

// -1 to go on; else the status to end the run with: 130 or 143 after a
// signal, else what outputFailure says.
int stopRequested(const RunOutputs& outputs);
// 2 (printing one line, once for each file) when the trace or the recording
// did not take a write, -1 while both take them.
int outputFailure(const RunOutputs& outputs);

}  // namespace wedding
