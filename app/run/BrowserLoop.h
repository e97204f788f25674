#pragma once
// The browser build's run: a page may not block, so the browser calls one
// pass of the window loop from each of its frames (requestAnimationFrame),
// and the page tells the game what only it sees (the page hidden or shown,
// the browser's back gesture). When a pass returns a status the loop stops,
// the run is finished and the page is told (Module.onGameExit).

#include <functional>

namespace wedding::browser {

struct PageRun {
    std::function<int()> pass;               // -1 to go on, else the run's exit status
    std::function<void(bool hidden)> pageHidden;
    std::function<void()> back;              // the browser's back gesture
    std::function<void(int status)> finish;  // after the last pass
};

// Hands the run to the browser and returns at once.
void run(PageRun run);

// Tells the page the run ended with `status` (also for a headless run).
void ended(int status);

}  // namespace wedding::browser
