#pragma once
// The named animations of a layout file. Load it, run it on the node it
// animates (node->runAction(timeline)), then drive it by name. Tracks find
// their nodes by path inside that node once, when bound. Frames advance at the
// file's rate (60 by default) whatever the game's frame interval.
// A timeline whose file is missing is inert; so is one whose node left the
// stage. The node keeps the timelines run on it alive while it lives, so the
// game may hold raw pointers to them as it does to nodes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

struct TimelineData;

class Timeline : public Action {
public:
    // The timeline of a layout file (never null; inert if the file is missing).
    static RefPtr<Timeline> load(const std::string& file);

    // Plays an animation from its first frame, once or looping; replaces the one playing.
    // A missing name is an "animation" miss ("file:name") and changes nothing.
    // Before the timeline runs on a node, and after that node left the stage, it does nothing.
    void play(const std::string& name, bool loop);
    // Applies every track at `frame` and stops there.
    void gotoFrameAndPause(double frame);
    // Stops playing where it is (play or gotoFrameAndPause go on from there).
    void stop() { pause(); }
    void pause();
    bool isPlaying() const { return playing_; }
    double currentFrame() const { return frame_; }
    // The animation playing (or last played), "" if none.
    const std::string& currentAnimation() const { return current_; }
    bool hasAnimation(const std::string& name) const;
    // Length of an animation in seconds (0 if missing).
    double durationSec(const std::string& name) const;
    // Frames per second of the file.
    double fps() const;
    // Called when a played-once animation reaches its last frame (and at each wrap of a looping one).
    void setLastFrameCallback(std::function<void()> fn) { lastFrame_ = std::move(fn); }
    // False if the file was missing.
    bool isValid() const { return data_ != nullptr; }
    const std::string& file() const { return file_; }

    double step(double dtSec) override;
    bool keptByTarget() const override { return true; }

    Timeline(std::string file, std::shared_ptr<const TimelineData> data);
    ~Timeline() override;

protected:
    void onStart() override;
    void onStop() override;

private:
    struct Binding;
    void applyAt(double frame, bool allTracks, bool force);

    std::string file_;
    std::shared_ptr<const TimelineData> data_;
    std::unique_ptr<Binding> bind_;
    std::function<void()> lastFrame_;
    std::string current_;
    int anim_ = -1;  // index of the current animation
    double frame_ = 0;
    bool playing_ = false;
    bool loop_ = false;
};

}  // namespace engine
