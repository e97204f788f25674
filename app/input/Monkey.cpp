/*
 * Keeps a script player fed with random input until the event budget is used up. beforeFrame lets
 * the player finish what is queued and only then draws the next event, which queues its input and
 * a pause. Trace events passed to heard are remembered for the plan, whose gestures are mixed in
 * by planStep, and a new running scene starts its plan afresh. All random choices draw on one
 * generator state, so adding, removing or reordering a draw changes the rest of a seeded run.
 */
#include "app/input/Monkey.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/input/NodeLocator.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "levels/Levels.h"
#include "shell/AppDelegate.h"
#include "shell/Screens.h"

namespace wedding {

namespace {

using engine::Director;
using engine::Node;

// The main menu and every level.
int screenCount() { return 1 + static_cast<int>(levels::all().size()); }
constexpr float kWidth = 960, kHeight = 640;

// The weights are relative and need not add up to 100, since nextEvent sums them itself. Relaunch
// has none, as it is never drawn.
struct Weight {
    MonkeyEvent event;
    int weight;
};
// Mostly touches, a node's worth more than blind ones (blind taps rarely hit a button).
constexpr Weight kWeights[] = {
    {MonkeyEvent::Tap, 20},       {MonkeyEvent::TapNode, 35},    {MonkeyEvent::Drag, 22},
    {MonkeyEvent::LongPress, 5},  {MonkeyEvent::Cancel, 4},      {MonkeyEvent::BackKey, 6},
    {MonkeyEvent::Background, 3}, {MonkeyEvent::SceneChange, 2}, {MonkeyEvent::PlanStep, 30},
};

// Indexed by MonkeyEvent, so the names must stand in the order of the enum; the assertion below
// checks only how many there are.
constexpr const char* kNames[] = {"tap",      "tap-node",   "drag",         "long-press", "cancel",
                                  "back-key", "background", "scene-change", "plan-step",  "relaunch"};
static_assert(std::size(kNames) == static_cast<std::size_t>(MonkeyEvent::Count));

// A hidden node takes its whole subtree with it. A node that has no size or lies off the screen is
// merely left out itself, and its children are still looked at.
void shownNodes(Node* node, std::vector<Node*>& out) {
    if (!node->isVisible()) return;
    engine::Rect box = worldBox(node);
    // Only what can be touched on screen.
    if (box.size.width > 0 && box.size.height > 0 && box.maxX() > 0 && box.minX() < kWidth &&
        box.maxY() > 0 && box.minY() < kHeight)
        out.push_back(node);
    for (const auto& child : node->children()) shownNodes(child.get(), out);
}

}  // namespace

// A share is at least one event because nextEvent divides by it. With six screens, 2000 events
// give 333 for each.
Monkey::Monkey(long long events, std::uint64_t seed, int firstScreen, Story story)
    : story_(std::move(story)),
      budget_(events),
      perScreen_(std::max(1LL, events / screenCount())),
      firstScreen_(firstScreen),
      state_(seed) {}

// Only the addition changes the state, wrapping round as unsigned arithmetic does; the later steps
// just mix the value that is returned.
std::uint64_t Monkey::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fill a double's precision exactly, so the result can be 0 but never reaches 1.
double Monkey::uniform() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

// n must be above zero, as it is the divisor.
int Monkey::below(int n) {
    return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

void Monkey::randomPoint(float& x, float& y) {
    // A little past the edges too: fingers slide off the screen.
    x = static_cast<float>(uniform() * (kWidth + 40) - 20);
    y = static_cast<float>(uniform() * (kHeight + 40) - 20);
}

bool Monkey::randomShownPoint(float& x, float& y) {
    Node* scene = Director::instance().runningScene();
    if (!scene) return false;
    std::vector<Node*> nodes;
    shownNodes(scene, nodes);
    if (nodes.empty()) return false;
    // Half of the draws take the centre and half any point in the box. The clamp is needed because
    // a box that only partly overlaps the screen can yield a point outside it.
    engine::Rect box = worldBox(nodes[static_cast<std::size_t>(below(static_cast<int>(nodes.size())))]);
    bool centre = below(2) == 0;
    x = centre ? box.midX() : static_cast<float>(box.minX() + uniform() * box.size.width);
    y = centre ? box.midY() : static_cast<float>(box.minY() + uniform() * box.size.height);
    x = std::clamp(x, 0.0f, kWidth);
    y = std::clamp(y, 0.0f, kHeight);
    return true;
}

void Monkey::wait(double seconds) {
    ScriptCommand c{};
    c.op = ScriptOp::Wait;
    c.seconds = seconds;
    player_.append({c});
}

// Looks ahead past input not yet queued to the next signal, so an event that comes early, while
// the gestures before it are still to be played, is not lost. Only that one signal is watched;
// events for later ones are not remembered.
void Monkey::heard(const engine::trace::Event& e) {
    std::size_t i = planAt_;
    while (i < plan_.size() && plan_[i].kind != PlanStep::Kind::Await &&
           plan_[i].kind != PlanStep::Kind::Done)
        ++i;
    if (i < plan_.size() && plan_[i].signal.matches(e)) planSignalCame_ = true;
}

// True while the plan waits for a signal; past the signals that came, or that the chaos kept
// from coming in their time.
bool Monkey::planHeld() {
    const double now = Director::instance().gameTime();
    while (planAt_ < plan_.size() && plan_[planAt_].kind != PlanStep::Kind::Input) {
        const PlanStep& s = plan_[planAt_];
        if (s.kind != PlanStep::Kind::Stage) {
            // The time runs from the first look at the signal, in game time: first asked at 12
            // with 30 seconds allowed, it holds until 42. A negative value means that no deadline
            // is set yet.
            if (planHoldUntilSec_ < 0) planHoldUntilSec_ = now + s.withinSec;
            // Events are over once they happen and so need the remembered flag, while a node state
            // is read from the scene at this moment.
            const bool came = s.signal.isEvent() ? planSignalCame_ : s.signal.holds();
            if (!came && now < planHoldUntilSec_) return true;
            // Both are cleared so that the next signal starts with no event seen and a deadline of
            // its own.
            planSignalCame_ = false;
            planHoldUntilSec_ = -1;
        }
        ++planAt_;
    }
    return false;
}

// The next whole gesture of the plan (its waits, down to up), so random input comes between gestures.
void Monkey::planStep() {
    // A plan that is held or played out still uses up this event, as a tap on a shown node if
    // there is one.
    if (planHeld() || planAt_ >= plan_.size()) {
        float x = 0, y = 0;
        if (!randomShownPoint(x, y)) randomPoint(x, y);
        player_.append({commandAt(ScriptOp::Tap, x, y)});
        return;
    }
    while (planAt_ < plan_.size() && plan_[planAt_].kind == PlanStep::Kind::Input) {
        const ScriptCommand& c = plan_[planAt_++].input;
        player_.append({c});
        // These commands finish a gesture. A signal or stage line also ends the loop, because only
        // input steps are queued here.
        if (c.op == ScriptOp::Up || c.op == ScriptOp::Tap || c.op == ScriptOp::Drag ||
            c.op == ScriptOp::Cancel || c.op == ScriptOp::KeyBack)
            break;
    }
}

// Acts on the director at once instead of going through the player's queue. Screen 0 is the main
// menu, other numbers are levels, and a screen that yields no scene leaves the present one
// running.
void Monkey::changeScene(int screen) {
    auto scene = screen == 0 ? screens::mainMenu() : screens::level(screen);
    if (!scene) return;
    // Now and then with the game's fade, so input also lands during one.
    Director::instance().replaceScene(std::move(scene), below(3) == 0 ? 0.5 : 0.0);
}

void Monkey::nextEvent(double frameSec) {
    // A new screen on the stage: its plan starts from the top.
    if (engine::Scene* scene = Director::instance().runningScene(); scene && scene != planScene_) {
        planScene_ = scene;
        // A screen the story does not visit gets an empty plan, and planStep then falls back to
        // taps.
        const StoryVisit* visit = story_.firstVisit(scene->screenName());
        plan_ = visit ? visit->steps : std::vector<PlanStep>{};
        planAt_ = 0;
        planSignalCame_ = false;
        planHoldUntilSec_ = -1;
    }
    if (stay_) {
        engine::Scene* scene = Director::instance().runningScene();
        if (firstScreenName_.empty() && scene) firstScreenName_ = scene->screenName();
        // Compared by name, not by pointer, because going back makes a new scene object. The event
        // drawn below still follows, after the one-second wait.
        if (scene && scene->screenName() != firstScreenName_) {
            changeScene(firstScreen_);
            wait(1.0);
        }
    }
    // Every screen gets its share of the run, in turn.
    if (!stay_ && done_ > 0 && done_ % perScreen_ == 0) {
        changeScene(static_cast<int>((firstScreen_ + done_ / perScreen_) % screenCount()));
        ++counts_[static_cast<std::size_t>(MonkeyEvent::SceneChange)];
        ++done_;
        wait(1.0);
        return;
    }
    int total = 0;
    for (const Weight& w : kWeights) total += w.weight;
    // Walks the table, taking off each weight passed. A pick of 60 loses 20 for Tap and 35 for
    // TapNode, and the 5 left is below 22, so it becomes a Drag.
    int pick = below(total);
    MonkeyEvent event = kWeights[0].event;
    for (const Weight& w : kWeights) {
        if (pick < w.weight) {
            event = w.event;
            break;
        }
        pick -= w.weight;
    }
    float x = 0, y = 0, x2 = 0, y2 = 0;
    auto point = [&](float& px, float& py) {
        // About one point in three is blind; the others aim at a shown node and turn blind only
        // when there is none.
        if (below(3) == 0 || !randomShownPoint(px, py)) randomPoint(px, py);
    };
    switch (event) {
        case MonkeyEvent::Tap:
            randomPoint(x, y);
            player_.append({commandAt(ScriptOp::Tap, x, y)});
            break;
        case MonkeyEvent::TapNode:
            if (!randomShownPoint(x, y)) randomPoint(x, y);
            player_.append({commandAt(ScriptOp::Tap, x, y)});
            break;
        case MonkeyEvent::Drag: {
            point(x, y);
            point(x2, y2);
            ScriptCommand c = commandAt(ScriptOp::Drag, x, y);
            c.b.x = x2;
            c.b.y = y2;
            c.steps = 2 + below(40);
            player_.append({c});
            break;
        }
        case MonkeyEvent::LongPress:
            point(x, y);
            player_.append({commandAt(ScriptOp::Down, x, y)});
            wait(0.5 + 2.0 * uniform());
            player_.append({commandAt(ScriptOp::Up, x, y)});
            break;
        case MonkeyEvent::Cancel:
            point(x, y);
            randomPoint(x2, y2);
            player_.append({commandAt(ScriptOp::Down, x, y)});
            // Gives the down, the move and the cancel a frame's length between them.
            wait(frameSec);
            player_.append({commandAt(ScriptOp::Move, x2, y2)});
            wait(frameSec);
            player_.append({commandAt(ScriptOp::Cancel, x2, y2)});
            break;
        case MonkeyEvent::BackKey:
            player_.append({commandAt(ScriptOp::KeyBack)});
            break;
        case MonkeyEvent::Background:
            player_.append({commandAt(ScriptOp::Background)});
            // A touch while away, now and then: the window may still hear one.
            if (below(4) == 0) {
                randomPoint(x, y);
                player_.append({commandAt(ScriptOp::Tap, x, y)});
            }
            wait(0.1 + 2.0 * uniform());
            player_.append({commandAt(ScriptOp::Foreground)});
            break;
        case MonkeyEvent::SceneChange:
            // When staying, this starts the first screen afresh instead of leaving it.
            changeScene(stay_ ? firstScreen_ : below(screenCount()));
            break;
        case MonkeyEvent::PlanStep:
            planStep();
            break;
        case MonkeyEvent::Relaunch:
        case MonkeyEvent::Count:
            break;
    }
    ++counts_[static_cast<std::size_t>(event)];
    ++done_;
    // Pauses mostly short, sometimes long enough for the game's own timers to play out.
    double r = uniform();
    // Six pauses in ten last under 0.3 seconds, three in ten run from 0.3 to 1.5, and the rest
    // from 1.5 to 4.
    wait(r < 0.6 ? 0.3 * uniform() : r < 0.9 ? 0.3 + 1.2 * uniform() : 1.5 + 2.5 * uniform());
}

bool Monkey::beforeFrame(double frameSec) {
    while (true) {
        // False means the queue ran out or a command failed; the error text tells which. A failed
        // player is replaced, which clears the error and drops whatever was still queued,
        // including the pause.
        if (player_.beforeFrame(frameSec)) return true;
        // A plan gesture at a node the chaos took away: dropped, the monkey goes on.
        if (!player_.error().empty()) {
            ++planMisses_;
            player_ = ScriptPlayer();
        }
        if (done_ >= budget_) return false;
        nextEvent(frameSec);
    }
}

// The order matters: the store is closed before the director is reset and opened again before the
// game's start-up code runs. Clearing planScene_ makes the next scene start its plan from the top
// even if it lands at the old address. A relaunch is counted for the summary but takes nothing
// from the event budget.
bool Monkey::relaunchIfEnded() {
    Director& director = Director::instance();
    if (!director.hasEnded() || done_ >= budget_) return false;
    // As if the child opened the game again: the sounds of the game she quit are
    // gone, and the store is read back from its file.
    engine::AudioEngine::instance().stopAllEffects();
    auto& store = engine::SettingsStore::instance();
    store.close();
    director.reset();
    store.open(engine::FileUtils::instance().writablePath() + "settings.db");
    player_ = ScriptPlayer();
    planScene_ = nullptr;
    weddingMain();
    engine::Application::instance()->applicationDidFinishLaunching();
    ++counts_[static_cast<std::size_t>(MonkeyEvent::Relaunch)];
    return true;
}

std::string Monkey::summary() const {
    std::string s = "monkey: " + std::to_string(done_) + " events:";
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        s += (i ? ", " : " ") + std::string(kNames[i]) + " " + std::to_string(counts_[i]);
    }
    return s + " (plan gestures missed: " + std::to_string(planMisses_) + ")";
}

}  // namespace wedding
