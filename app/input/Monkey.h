#pragma once
// The monkey: random input for soak runs. Taps (anywhere, or on a node that
// is shown), drags, long presses, cancelled touches, back keys, trips to the
// background and scene changes, with random pauses between them; and now and
// then the next gesture of the screen's autoplay plan, so the random input
// also lands on the later stages of a level. A plan gesture after an "await"
// or "done" line is held until that signal came (or its time-out passed),
// while the random input goes on. The events
// are shared out over every screen (the main menu and the levels, in turn),
// and a quit through the exit dialog starts the game again. The same seed
// gives the same run.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayStory.h"
#include "app/input/ScriptPlayer.h"

namespace wedding {

enum class MonkeyEvent {
    Tap,
    TapNode,
    Drag,
    LongPress,
    Cancel,
    BackKey,
    Background,
    SceneChange,
    PlanStep,
    Relaunch,
    Count
};

class Monkey {
  public:
    // `events` events in all, drawn from `seed`, starting on `firstScreen` (0 the main menu, 1..5 a
    // level); the plan gestures come from `story`.
    Monkey(long long events, std::uint64_t seed, int firstScreen, Story story);
    // Every event on the first screen: no turns, no scene changes; a screen
    // the input led to (play pressed) is left for the first one again at once.
    void stayOnFirstScreen() { stay_ = true; }

    // Issues the input due before the next frame; false once every event has played out.
    bool beforeFrame(double frameSec);
    // Counts one stepped frame.
    void afterFrame() { player_.afterFrame(); }
    // The game asked to quit: starts it again like a player would (true), or false when the run is over.
    bool relaunchIfEnded();
    // Each trace event as it is emitted (the plan's signals).
    void heard(const engine::trace::Event& e);
    // Events issued so far.
    long long eventsDone() const { return done_; }
    // "monkey: 2000 events: tap 412, tap-node 561, ..." for the end of a run.
    std::string summary() const;

  private:
    void nextEvent(double frameSec);
    void changeScene(int screen);
    std::uint64_t next();  // splitmix64
    double uniform();      // 0..1
    int below(int n);      // 0..n-1
    bool randomShownPoint(float& x, float& y);
    void randomPoint(float& x, float& y);
    void wait(double seconds);
    void planStep();

    ScriptPlayer player_;
    Story story_;
    long long budget_, done_ = 0;
    long long perScreen_;
    int firstScreen_;
    bool stay_ = false;
    std::string firstScreenName_;
    // The running screen's autoplay plan and how far the monkey has played it.
    const void* planScene_ = nullptr;
    std::vector<PlanStep> plan_;
    std::size_t planAt_ = 0;
    bool planSignalCame_ = false;   // the event of the plan's next signal came
    double planHoldUntilSec_ = -1;  // when a signal that does not come stops holding the plan
    bool planHeld();
    long long planMisses_ = 0;  // plan gestures whose node was not there
    std::uint64_t state_;
    std::array<long long, static_cast<std::size_t>(MonkeyEvent::Count)> counts_{};
};

}  // namespace wedding
