#pragma once
// The window's loop, one pass at a time (the desktop calls the passes in a
// loop that rests between them, a browser from its own frame callback). A
// pass handles the window's events, steps the frames that are due and
// presents the last one only if it shows something new; between passes the
// program sleeps to the next frame, so an idle screen costs a few frames'
// drawing and nothing more.

#include <SDL.h>

#include "app/input/Pointer.h"
#include "app/run/Session.h"

namespace wedding {

class WindowLoop {
public:
    explicit WindowLoop(Session& s);

    // One pass. -1 to go on, else the run's exit status.
    int runOnce();
    // Sleeps until the next frame is due (at least a millisecond: never a busy wait).
    void restUntilNextStep() const;
    // The application goes to the background (minimised, the page hidden) or comes back.
    void toBackground(bool background);
    // The back key from elsewhere than the keyboard (the browser's back gesture).
    void backKey();
    // For the benchmark (WEDDING_FRAME_STATS in the environment): how many passes stepped a frame
    // and how many frames were presented.
    void printStats() const;

private:
    int handleEvents();

    Session& s_;
    const double frameSec_;
    const Uint64 frequency_ = SDL_GetPerformanceFrequency();
    Uint64 last_ = 0;
    double pendingSec_ = 0;
    long long framesRun_ = 0;
    long long framesStepped_ = 0, framesPresented_ = 0;
    Pointer pointer_;
};

}  // namespace wedding
