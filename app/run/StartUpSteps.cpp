/*
 * Builds one line of step names and steady-clock times under a mutex, and hands out copies of it.
 */
#include "app/run/StartUpSteps.h"

#include <chrono>
#include <cstdlib>
#include <mutex>

namespace wedding {

namespace {

std::mutex mutex;
std::string line = "steps:";

}  // namespace

bool frameStatsWanted() {
    // Looked up once, at the first call; a later change to the environment is not seen.
    static const bool wanted = std::getenv("WEDDING_FRAME_STATS") != nullptr;
    return wanted;
}

void markStartUpStep(const char* step) {
    if (!frameStatsWanted()) return;
    // Taken before the lock, so waiting for another thread adds nothing to the time.
    long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count();
    std::lock_guard lock(mutex);
    line += std::string(" ") + step + " " + std::to_string(ns);
}

std::string startUpStepsLine() {
    std::lock_guard lock(mutex);
    return line;
}

}  // namespace wedding
