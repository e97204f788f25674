#include "app/run/HeadlessLoop.h"

#include <chrono>
#include <thread>

#include "engine/director/Director.h"
#include "engine/net/InFlight.h"

namespace wedding {

int runHeadless(Session& s) {
    engine::Director& director = engine::Director::instance();
    const double frameSec = director.animationInterval();
    long long framesRun = 0;
    s.afterFrame(true);
    while (true) {
        int status = s.stopStatus(framesRun);
        if (status >= 0) return status;
        bool owed = s.inputBeforeFrame(frameSec);
        status = s.stopStatus(framesRun);
        if (status >= 0) return status;
        // The autoplay owes frames until its story is over (it fails the run itself when stuck).
        if (!owed && (s.monkey || s.autoplay || s.hasScript)) return 0;
        // The network runs on the wall clock: while the game waits for it
        // (the promotion feed), game time may not run ahead (a 5 s run sees its answers).
        if (engine::net::transfersInFlight() > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(frameSec));
        director.stepFrame();
        s.frameStepped();
        ++framesRun;
        s.afterFrame(true);
    }
}

}  // namespace wedding
