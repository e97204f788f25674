/*
 * Feeds script commands to the running game as touches, keys, settings and application events.
 * Each command is expanded, when its turn comes, into small steps in micro_; beforeFrame issues
 * these until one asks for frames to pass. The runner must pair each true result with one stepped
 * frame and an afterFrame call, because waits are worked out from that frame count. Names are
 * looked up at expansion, so they see the scene as it is then.
 */
#include "app/input/ScriptPlayer.h"

#include <cmath>
#include <cstdlib>

#include "app/input/NodeLocator.h"
#include "engine/app/Application.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/settings/SettingsStore.h"

namespace wedding {

namespace {
constexpr int kScriptTouchId = 1;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) { append(commands); }

void ScriptPlayer::append(const std::vector<ScriptCommand>& commands) {
    commands_.insert(commands_.end(), commands.begin(), commands.end());
}

// The reader holds just a view into the string, so text_ shares ownership to keep it alive. `text`
// must not be null.
void ScriptPlayer::play(std::shared_ptr<const std::string> text, std::size_t from, int line) {
    text_ = std::move(text);
    reader_.emplace(*text_, from, line);
}

// The reader goes before the text it looks into. An earlier error is kept, so a player that failed
// stays stopped even if commands are appended.
void ScriptPlayer::clear() {
    reader_.reset();
    text_.reset();
    commands_.clear();
    micro_.clear();
    waitFrames_ = 0;
}

void ScriptPlayer::applySet(const ScriptCommand& c) {
    auto& store = engine::SettingsStore::instance();
    if (c.type == "bool")
        store.setBool(c.key, c.value == "true");
    else if (c.type == "int")
        // The parser read the number with strtod ("1e3" is 1000) and checked that it fits an int.
        store.setInt(c.key, static_cast<int>(std::strtod(c.value.c_str(), nullptr)));
    else
        store.setString(c.key, c.value);
}

// The text comes first, then the appended commands. When the text ends cleanly, the same call goes
// on to the queue, so the change costs no frame; after a read error the queue is not touched.
bool ScriptPlayer::nextCommand(ScriptCommand& out) {
    if (reader_) {
        if (reader_->next(out)) return true;
        error_ = reader_->error();  // none: it was read whole before
        reader_.reset();
        text_.reset();
        if (!error_.empty()) return false;
    }
    if (commands_.empty()) return false;
    out = std::move(commands_.front());
    commands_.pop_front();
    return true;
}

bool ScriptPlayer::resolve(const ScriptPoint& p, int line, engine::Vec2& out) {
    if (p.nodePath.empty()) {
        out = {p.x, p.y};
        return true;
    }
    if (auto point = locatePoint(engine::Director::instance().runningScene(), p.nodePath)) {
        out = *point;
        return true;
    }
    error_ = "line " + std::to_string(line) + ": no node '" + p.nodePath + "' in the running scene";
    return false;
}

// Passes on the resolved point, so the observer gets numbers even where the script named a node.
void ScriptPlayer::tell(ScriptOp op, engine::Vec2 point) {
    if (observer_) observer_(commandAt(op, point.x, point.y));
}

// Points are resolved before any step is queued, so a name that is not found leaves no half-made
// touch behind.
bool ScriptPlayer::expand(const ScriptCommand& c, double frameSec) {
    engine::Vec2 a, b;
    switch (c.op) {
        case ScriptOp::Wait: {
            // One clock for all waits: each ends on the first frame at or after its time.
            waitClockSec_ = std::max(waitClockSec_, frames_ * frameSec) + c.seconds;
            // With frames of 0.02 s, a first wait of 0.05 s is 2.5 frames and ends at frame 3. The
            // small tolerance keeps a quotient that rounding pushed just above 3 from becoming 4.
            long long target = static_cast<long long>(std::ceil(waitClockSec_ / frameSec - 1e-6));
            micro_.push_back({MicroOp::Frames, {}, std::max(0LL, target - frames_), {}});
            return true;
        }
        case ScriptOp::Down:
        case ScriptOp::Move:
        case ScriptOp::Up:
        case ScriptOp::Cancel: {
            if (!resolve(c.a, c.line, a)) return false;
            MicroOp op = c.op == ScriptOp::Down   ? MicroOp::Began
                         : c.op == ScriptOp::Move ? MicroOp::Moved
                         : c.op == ScriptOp::Up   ? MicroOp::Ended
                                                  : MicroOp::Cancelled;
            micro_.push_back({op, a, 0, {}});
            return true;
        }
        case ScriptOp::Tap:
            if (!resolve(c.a, c.line, a)) return false;
            micro_.push_back({MicroOp::Began, a, 0, {}});
            // Lets the game step one frame with the touch down before it is lifted.
            micro_.push_back({MicroOp::Frames, {}, 1, {}});
            micro_.push_back({MicroOp::Ended, a, 0, {}});
            return true;
        case ScriptOp::Drag:
            // Both ends are fixed here, so the drag does not follow a node that moves while it
            // runs.
            if (!resolve(c.a, c.line, a) || !resolve(c.b, c.line, b)) return false;
            micro_.push_back({MicroOp::Began, a, 0, {}});
            // From 0 to 100 in 4 steps the moves land on 25, 50, 75 and 100, each after a frame.
            // One more frame passes before the lift, so the drag takes steps + 1 frames.
            for (int i = 1; i <= c.steps; ++i) {
                float f = static_cast<float>(i) / static_cast<float>(c.steps);
                micro_.push_back({MicroOp::Frames, {}, 1, {}});
                micro_.push_back({MicroOp::Moved, a + (b - a) * f, 0, {}});
            }
            micro_.push_back({MicroOp::Frames, {}, 1, {}});
            micro_.push_back({MicroOp::Ended, b, 0, {}});
            return true;
        case ScriptOp::KeyBack: micro_.push_back({MicroOp::Key, {}, 0, {}}); return true;
        case ScriptOp::Background: micro_.push_back({MicroOp::Background, {}, 0, {}}); return true;
        case ScriptOp::Foreground: micro_.push_back({MicroOp::Foreground, {}, 0, {}}); return true;
        case ScriptOp::Set: micro_.push_back({MicroOp::Set, {}, 0, c}); return true;
    }
    return true;
}

bool ScriptPlayer::beforeFrame(double frameSec) {
    auto& dispatcher = engine::Director::instance().eventDispatcher();
    while (true) {
        // Pays out one owed frame per call. Inputs with no wait between them are therefore all
        // issued before the same frame.
        if (waitFrames_ > 0) {
            --waitFrames_;
            return true;
        }
        if (micro_.empty()) {
            ScriptCommand next;
            // Reached with no steps and no frames owed, so false means the commands have run out
            // or one failed. An error also stops the player on later calls.
            if (!error_.empty() || !nextCommand(next) || !expand(next, frameSec)) return false;
            continue;
        }
        // Copied and removed before it is issued, so the step stays valid even if handling it
        // changes the queue.
        Micro m = micro_.front();
        micro_.pop_front();
        switch (m.op) {
            case MicroOp::Began:
                // The observer is told before the game reacts, so it has the input even if
                // handling it goes wrong.
                tell(ScriptOp::Down, m.point);
                dispatcher.dispatchTouchBegan(kScriptTouchId, m.point);
                break;
            case MicroOp::Moved:
                tell(ScriptOp::Move, m.point);
                dispatcher.dispatchTouchMoved(kScriptTouchId, m.point);
                break;
            case MicroOp::Ended:
                tell(ScriptOp::Up, m.point);
                dispatcher.dispatchTouchEnded(kScriptTouchId, m.point);
                break;
            case MicroOp::Cancelled:
                tell(ScriptOp::Cancel, m.point);
                dispatcher.dispatchTouchCancelled(kScriptTouchId, m.point);
                break;
            // The next turn of the loop starts paying these out; a count of 0 goes straight on to
            // the next step.
            case MicroOp::Frames: waitFrames_ = m.frames; break;
            case MicroOp::Key:
                tell(ScriptOp::KeyBack);
                dispatcher.dispatchKeyPressed(engine::KeyCode::Escape);
                dispatcher.dispatchKeyReleased(engine::KeyCode::Escape);
                break;
            case MicroOp::Background:
                tell(ScriptOp::Background);
                if (auto* app = engine::Application::instance()) app->applicationDidEnterBackground();
                break;
            case MicroOp::Foreground:
                tell(ScriptOp::Foreground);
                if (auto* app = engine::Application::instance()) app->applicationWillEnterForeground();
                break;
            case MicroOp::Set:
                // tell() carries just an op and a point, so the whole command is handed over here
                // with its key, type and value.
                if (observer_) observer_(m.command);
                applySet(m.command);
                break;
        }
    }
}

}  // namespace wedding
