/*
 * Plays the story visit by visit and holds the input at each signal until it comes. beforeFrame
 * feeds the player the input up to the next signal, heard notes trace events as they are emitted,
 * afterFrame checks the awaited signal and the time limits, and sceneEntered starts the first
 * visit and moves on to the next. The indexes cursor_, nextSignal_ and matched_ point into the
 * same list of steps and keep that order, none ahead of the next. Once over_ or failure_ is set,
 * nothing more is played.
 */
#include "app/autoplay/Autoplay.h"

#include <algorithm>
#include <cstdio>

#include "app/autoplay/AutoplayProgress.h"

namespace wedding {

namespace {

bool isSignal(const PlanStep& s) {
    return s.kind == PlanStep::Kind::Await || s.kind == PlanStep::Kind::Done;
}

// %g drops needless zeros: 10 gives "10 s" and 2.5 gives "2.5 s".
std::string secondsText(double sec) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", sec);
    return text;
}

}  // namespace

// The player is kept by reference and must outlive this object. Nothing is played before the first
// sceneEntered.
Autoplay::Autoplay(Story story, ScriptPlayer& player, std::function<void(const std::string&)> say)
    : story_(std::move(story)), player_(player), say_(std::move(say)) {}

// Clears the player too, so that input left from the previous screen is not played on this one.
void Autoplay::startVisit(std::size_t index) {
    visit_ = index;
    cursor_ = stage_ = 0;
    stages_ = visit().stages().size();
    label_.clear();
    awaiting_ = waitingForScreen_ = false;
    player_.clear();
    say_(screenLine(visit().screen, visit().stages()));
    nextSignal_ = matched_ = signalFrom(0);
}

// The first await or done at or after a step.
std::size_t Autoplay::signalFrom(std::size_t step) const {
    const auto& steps = visit().steps;
    while (step < steps.size() && !isSignal(steps[step])) ++step;
    // Gives steps.size() when no signal is left; callers must check for that before they use it as
    // an index.
    return step;
}

// Needs nextSignal_ to be a real step. An event counts if it came at any time since its turn in
// the order, even before the input was played out; a node state has to hold at this moment.
bool Autoplay::satisfied() const {
    const PlanStep& s = visit().steps[nextSignal_];
    return s.signal.isEvent() ? matched_ > nextSignal_ : s.signal.holds();
}

void Autoplay::heard(const engine::trace::Event& e) {
    if (!started_ || over_ || !failure_.empty() || matched_ >= visit().steps.size()) return;
    // A node state is looked at only once the plan waits for it.
    const AutoplaySignal& next = visit().steps[matched_].signal;
    // One event moves past one signal at most, so two awaits for the same event need it twice. A
    // node state stops the matching here until complete() has passed it.
    if (next.isEvent() && next.matches(e)) matched_ = signalFrom(matched_ + 1);
}

void Autoplay::complete(double gameTimeSec) {
    const PlanStep& s = visit().steps[nextSignal_];
    awaiting_ = false;
    if (s.kind == PlanStep::Kind::Done)
        say_(stageDoneLine(visit().screen, stage_, stages_, label_, gameTimeSec));
    cursor_ = nextSignal_ + 1;
    nextSignal_ = signalFrom(cursor_);
    // Events heard early keep their lead, while a passed node state has to be stepped over. With
    // signals at steps 3, 6 and 9 and the events of 3 and 6 both heard, matched_ is 9 and stays 9
    // when 3 completes, so 6 is satisfied at once.
    matched_ = std::max(matched_, nextSignal_);
}

// The first failure is kept, as later ones may only follow from it.
void Autoplay::fail(const std::string& why, double gameTimeSec, const std::string& where) {
    if (!failure_.empty()) return;
    failure_ = failureLine(visit().screen, stage_, stages_, label_, why, gameTimeSec, where);
    player_.clear();
}

// Hands the player the next steps of the plan: a stage's beginning, the input up to the next
// signal, or the signal itself.
void Autoplay::feed(double gameTimeSec) {
    const auto& steps = visit().steps;
    const PlanStep& s = steps[cursor_];
    switch (s.kind) {
        case PlanStep::Kind::Stage:
            ++stage_;
            label_ = s.label;
            planName_ = s.where.substr(0, s.where.find(" line "));
            ++cursor_;
            return;
        case PlanStep::Kind::Input: {
            std::vector<ScriptCommand> input;
            while (cursor_ < steps.size() && steps[cursor_].kind == PlanStep::Kind::Input)
                input.push_back(steps[cursor_++].input);
            player_.append(input);
            return;
        }
        case PlanStep::Kind::Await:
        case PlanStep::Kind::Done:
            // The cursor stays on the signal until complete() moves it. The time limit counts from
            // here, when the input before the signal has been played.
            awaiting_ = true;
            awaitSinceSec_ = gameTimeSec;
            return;
    }
}

bool Autoplay::beforeFrame(double frameSec, double gameTimeSec) {
    // One call can pass several steps, so a stage's beginning or a signal that has already come
    // costs no frame.
    while (started_ && !over_ && failure_.empty()) {
        if (awaiting_) {
            if (!satisfied()) return true;
            complete(gameTimeSec);
            continue;
        }
        if (player_.beforeFrame(frameSec)) return true;
        if (!player_.error().empty()) {
            // The player's error is split at its first ": ": the part before it joins the plan's
            // name as the place, the part after it becomes the reason.
            fail(player_.error().substr(player_.error().find(": ") + 2), gameTimeSec,
                 planName_ + " " + player_.error().substr(0, player_.error().find(": ")));
            return false;
        }
        if (cursor_ < visit().steps.size()) {
            feed(gameTimeSec);
            continue;
        }
        // Every plan of the screen is played: the story is over, or goes on on the next screen.
        if (visit_ + 1 == story_.visits.size()) {
            over_ = true;
            return false;
        }
        // The start of the wait is noted once; setting it on each frame would keep the time-out
        // from ever coming.
        if (!waitingForScreen_) {
            waitingForScreen_ = true;
            waitSinceSec_ = gameTimeSec;
        }
        return true;
    }
    return false;
}

void Autoplay::afterFrame(double gameTimeSec) {
    if (!started_ || over_ || !failure_.empty()) return;
    if (awaiting_) {
        const PlanStep& s = visit().steps[nextSignal_];
        // The signal is tested before the clock, so one that comes in the very frame the time runs
        // out still counts. The small margin keeps rounding from failing a wait of exactly the
        // allowed length.
        if (satisfied())
            complete(gameTimeSec);
        else if (gameTimeSec - awaitSinceSec_ > s.withinSec + 1e-9)
            fail("no " + s.signal.text() + " within " + secondsText(s.withinSec) +
                     (s.signal.isEvent() ? "" : " (" + s.signal.now() + ")"),
                 gameTimeSec, s.where);
    }
    if (waitingForScreen_ && gameTimeSec - waitSinceSec_ > kNextScreenSec + 1e-9)
        fail("no new screen came within " + secondsText(kNextScreenSec) + " (the story goes on to " +
                 story_.visits[visit_ + 1].screen + ")",
             gameTimeSec, "story.txt");
}

void Autoplay::paused(double gameTimeSec) {
    // Only the wait for the next screen is moved; the limit of an awaited signal goes on counting.
    if (waitingForScreen_) waitSinceSec_ = gameTimeSec;
}

void Autoplay::sceneEntered(const std::string& screenName, double gameTimeSec) {
    if (over_ || !failure_.empty()) return;
    if (!started_) {
        // The story starts at the first visit with this screen's name, and the visits before it
        // are skipped.
        for (std::size_t i = 0; i < story_.visits.size(); ++i) {
            if (story_.visits[i].screen != screenName) continue;
            started_ = true;
            startVisit(i);
            return;
        }
        say_("autoplay: " + screenName + ": no plan, stopping");
        over_ = true;
        return;
    }
    const auto& steps = visit().steps;
    // The last stage may end with this very change of screen; any other stage must be done by now.
    std::size_t after = nextSignal_ < steps.size() ? nextSignal_ + 1 : steps.size();
    while (after < steps.size() && !isSignal(steps[after])) ++after;
    if (nextSignal_ < steps.size()) {
        const PlanStep& s = steps[nextSignal_];
        // The change of screen is accepted only if the pending signal is a done, is the visit's
        // last signal and is already satisfied.
        if (s.kind != PlanStep::Kind::Done || after < steps.size() || !satisfied()) {
            fail("the screen changed to " + screenName + " before it was done (waiting for " +
                     s.signal.text() + ")",
                 gameTimeSec, s.where);
            return;
        }
        complete(gameTimeSec);
    }
    if (visit_ + 1 == story_.visits.size()) {
        over_ = true;
        return;
    }
    const std::string& expected = story_.visits[visit_ + 1].screen;
    if (screenName != expected) {
        fail(screenName + " came where the story goes on to " + expected, gameTimeSec, "story.txt");
        return;
    }
    startVisit(visit_ + 1);
}

}  // namespace wedding
