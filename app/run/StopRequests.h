#pragma once
// Reasons from outside the game to end a run at once: SIGINT (Ctrl-C) and
// SIGTERM (a CI time-out, a service manager), and a trace file that stopped
// taking lines. The run's loops ask between frames and end the run the normal
// way (the trace's "exit" event, the settings store closed).

#include <string>

namespace wedding {

// Exit statuses of a run ended by a signal (the shell's 128 + the signal's number).
inline constexpr int kExitInterrupted = 130;  // SIGINT
inline constexpr int kExitTerminated = 143;   // SIGTERM

// Catches SIGINT and SIGTERM from now on, before SDL can make them quit events
// that a headless run never reads. A second one while the run ends ends the
// process at once.
void installStopSignals();

// -1 to go on; else the status to end the run with: 130 or 143 after a
// signal, 2 (printing one line) when the trace file `tracePath` cannot be written.
int stopRequested(const std::string& tracePath);

}  // namespace wedding
