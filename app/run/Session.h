#pragma once
// One run of the program: its options, its surfaces, where its input comes
// from (the script, the monkey or the autoplay), what it records, and what it
// does around each stepped frame. The loops drive it; it outlives main() in
// the browser.

#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/AutoplayStory.h"
#include "app/input/Monkey.h"
#include "app/input/Recorder.h"
#include "app/input/Script.h"
#include "app/input/ScriptPlayer.h"
#include "app/run/Options.h"
#include "app/run/StopRequests.h"
#include "engine/base/Types.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"

namespace engine {
class Scene;
}

namespace wedding {

struct Session {
    const Options options;  // a copy: in the browser the run outlives main()
    std::unique_ptr<engine::Display> display;
    std::unique_ptr<engine::Renderer> renderer;
    ScriptPlayer player;
    std::unique_ptr<Recorder> recorder;  // --record
    std::unique_ptr<Monkey> monkey;      // --monkey: plays instead of the script
    std::unique_ptr<Autoplay> autoplay;  // --autoplay: feeds the player the story's plans
    std::optional<Story> story;          // the plans the autoplay and the monkey play from
    bool hasScript = false;
    std::string lastScreen;
    engine::Scene* lastScene = nullptr;
    double nextShotSec = 0;
    int shotNumber = 0;

    explicit Session(const Options& o) : options(o) {}

    // Input from the window, recorded when asked, then given to the game.
    void record(ScriptOp op, engine::Vec2 point = {});
    // After each stepped frame: the script player and the recorder count it.
    void frameStepped();
    // The input due before the next frame, from the monkey or the script; false when none is owed.
    bool inputBeforeFrame(double frameSec);
    // The offscreen surface of a headless run, made when a frame is first needed.
    engine::Renderer* headlessRenderer();
    // Called after each frame: follows scene changes (autoplay plans, shots).
    void afterFrame(bool headless);
    // Why the run must stop now, if it must: a status, or -1 to go on.
    int stopStatus(long long framesRun);
    // After the last frame: what the run owes its files, then the engine shut down; returns `code`,
    // or 2 when the trace or the recording did not take their last lines.
    int finish(int code);
    // The trace and the recording, and how the recording's writes went.
    RunOutputs outputs() const;

private:
    void writeShot();
};

}  // namespace wedding
