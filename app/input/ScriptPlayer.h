#pragma once
// Plays input commands frame by frame: before each frame the runner asks it
// to issue what is due (touches, keys, settings) and whether frames are still
// to come. Waits are kept on one clock, so a long script never drifts.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/input/Script.h"
#include "engine/base/Types.h"

namespace wedding {

class ScriptPlayer {
public:
    ScriptPlayer() = default;
    explicit ScriptPlayer(std::vector<ScriptCommand> commands);

    // Adds commands at the end (the autoplay feeds its plans this way).
    void append(const std::vector<ScriptCommand>& commands);
    // Plays a script's text from byte `from` (the start of line `line`), a command at a time as
    // each comes due, before any commands appended: a 64 MiB script costs its text and no more.
    // Its commands were read whole once before (an error at a line ends the run before it starts).
    void play(std::shared_ptr<const std::string> text, std::size_t from, int line);
    // Drops what is still to come (the autoplay, when a new screen takes over).
    void clear();
    // Issues the input due before the next frame. False when nothing is left
    // (no frame is owed) or on an error (see error()).
    bool beforeFrame(double frameSec);
    // Counts one stepped frame.
    void afterFrame() { ++frames_; }
    bool finished() const { return !reader_ && commands_.empty() && micro_.empty() && waitFrames_ == 0; }
    // "line N: ..." when a command failed (an unresolved name).
    const std::string& error() const { return error_; }
    // Hears each input as it is issued: down, move, up or cancel at a point, key back, background,
    // foreground or set (the input recorder listens here).
    void setInputObserver(std::function<void(const ScriptCommand&)> observer) { observer_ = std::move(observer); }

    // Writes one "set" command to the settings store.
    static void applySet(const ScriptCommand& command);

private:
    enum class MicroOp { Began, Moved, Ended, Cancelled, Frames, Key, Background, Foreground, Set };
    struct Micro {
        MicroOp op;
        engine::Vec2 point;
        long long frames = 0;
        ScriptCommand command;
    };
    bool nextCommand(ScriptCommand& out);
    bool expand(const ScriptCommand& command, double frameSec);
    bool resolve(const ScriptPoint& p, int line, engine::Vec2& out);
    void tell(ScriptOp op, engine::Vec2 point = {});

    std::function<void(const ScriptCommand&)> observer_;

    std::shared_ptr<const std::string> text_;  // what reader_ reads
    std::optional<ScriptReader> reader_;
    std::deque<ScriptCommand> commands_;
    std::deque<Micro> micro_;
    long long waitFrames_ = 0;
    long long frames_ = 0;     // frames stepped since the start
    double waitClockSec_ = 0;  // where the waits have brought the script
    std::string error_;
};

}  // namespace wedding
