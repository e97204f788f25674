#pragma once
// Plays the story like a child would and checks it as it goes. For each
// screen that enters the stage it plays that screen's visit of the story
// (AutoplayStory): the touches, drags and waits of its plans, and at each
// "await" or "done" line it holds the input until the signal comes (a trace
// event or a node state). A stage is done, and its line printed, when its
// done signal comes; a signal that does not come in time, a node a plan
// touches that is not there, or a screen the story does not expect fails the
// run with one line naming the level, the stage and what it waited for.
// Plans only touch; they never set game state.

#include <cstddef>
#include <functional>
#include <string>

#include "app/autoplay/AutoplayStory.h"
#include "app/input/ScriptPlayer.h"
#include "engine/base/Trace.h"

namespace wedding {

class Autoplay {
  public:
    // How long the story waits for the next screen once a visit's plans are played.
    static constexpr double kNextScreenSec = 10;

    // Plays `story` through `player`; `say` gets each progress line.
    Autoplay(Story story, ScriptPlayer& player, std::function<void(const std::string&)> say);

    // A new screen entered the stage (the first one starts the story there: --level).
    void sceneEntered(const std::string& screenName, double gameTimeSec);
    // A pause between two screens is on the stage (a level whose files are still coming, in
    // the browser): the wait for the next screen counts from when it is over.
    void paused(double gameTimeSec);
    // Issues the input due before the next frame; true while frames are owed (also while waiting).
    bool beforeFrame(double frameSec, double gameTimeSec);
    // After a stepped frame: signals that came in it, time-outs.
    void afterFrame(double gameTimeSec);
    // Each trace event as it is emitted.
    void heard(const engine::trace::Event& e);

    // The story was played to its end, or the first screen has no plan.
    bool over() const { return over_; }
    // The failure line, once the story broke ("" while it holds).
    const std::string& failure() const { return failure_; }

  private:
    const StoryVisit& visit() const { return story_.visits[visit_]; }
    void startVisit(std::size_t index);
    std::size_t signalFrom(std::size_t step) const;
    bool satisfied() const;
    void complete(double gameTimeSec);
    void feed(double gameTimeSec);
    void fail(const std::string& why, double gameTimeSec, const std::string& where);

    Story story_;
    ScriptPlayer& player_;
    std::function<void(const std::string&)> say_;

    bool started_ = false;
    std::size_t visit_ = 0;
    std::size_t cursor_ = 0;  // the next step of the visit
    std::size_t stage_ = 0;   // the stage being played, from 1
    std::size_t stages_ = 0;
    std::string label_;
    std::string planName_;        // the plan of the stage being played, for messages
    std::size_t nextSignal_ = 0;  // the first await or done at or after the cursor
    // The first signal whose event has not come yet: the plan's events come in the order it
    // names them, each after the one before (so those that came during a long drag still count).
    std::size_t matched_ = 0;
    bool awaiting_ = false;  // the input before it is played: the plan holds for it
    double awaitSinceSec_ = 0;
    bool waitingForScreen_ = false;
    double waitSinceSec_ = 0;
    bool over_ = false;
    std::string failure_;
};

}  // namespace wedding
