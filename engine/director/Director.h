#pragma once
// The director: runs one scene at a time, steps the game by a fixed frame
// interval, and owns the action manager, the per-node updates, the event
// dispatcher and the texture cache. It sits on top of the engine: the layers
// below reach it as the Stage (engine/scene/Stage.h), which it installs itself as.
//
// replaceScene with a fade: the new scene enters the stage when the fade
// starts (hidden behind the black); when the fade ends the old scene leaves the
// stage (onExit) and then the new one's onEnterTransitionDidFinish runs. Both
// scenes update during the fade; no input is dispatched meanwhile. A replace
// asked for during a fade waits for it to end (the latest request wins).
// Scene changes asked for between frames happen at the start of the next frame.
//
// The scene on the stage when a change is asked for is being left from that
// moment (Scene::isBeingLeft, the trace's "leave"); it has left once its
// onExit has run. A SceneWatcher hears both (the game stops a screen's sounds
// there).

#include <functional>
#include <memory>

#include "engine/base/Types.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Scheduler;
class TextureCache;

enum class ResolutionPolicy { ExactFit };

// Hears the scenes go: one watcher at a time, kept across reset().
class SceneWatcher {
public:
    virtual ~SceneWatcher() = default;
    // A change of scene was asked for while `scene` was on the stage.
    virtual void sceneLeaving(Scene& scene) = 0;
    // `scene` has left the stage (its onExit has run).
    virtual void sceneLeft(Scene& scene) = 0;
};

class Director final : public Stage {
public:
    static Director& instance();

    // Drops the scenes, actions, updates, listeners, textures and cached
    // layouts and restores every default (each test starts clean).
    void reset();

    // Seconds per frame (default 1/30).
    void setAnimationInterval(double sec);
    double animationInterval() const { return intervalSec_; }
    // The design resolution (default 960 x 640, exact fit: x and y scale on their own).
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size designSize() const override { return design_; }
    ResolutionPolicy resolutionPolicy() const { return policy_; }
    // The visible area: the whole design size from (0, 0).
    Size visibleSize() const { return design_; }
    Vec2 visibleOrigin() const { return {}; }
    Size winSize() const { return design_; }
    // Frame statistics overlay switch (a flag the renderer may read).
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    // Runs the first scene: it enters and finishes its entrance at once.
    void runWithScene(RefPtr<Scene> scene);
    // Replaces the running scene at the next frame, with a fade through black of fadeSec (0: none).
    void replaceScene(RefPtr<Scene> scene, double fadeSec = 0);
    // The scene on the stage (during a fade: the one coming in), or null.
    Scene* runningScene() const override;
    // The fade in progress, if any.
    const TransitionState& transition() const override { return transition_; }
    bool isInTransition() const { return transition_.active; }

    // While stopped, stepFrame does nothing (background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // The one watcher of scenes leaving (null: none).
    void setSceneWatcher(SceneWatcher* watcher) { watcher_ = watcher; }
    SceneWatcher* sceneWatcher() const { return watcher_; }

    // Asks the program to end with this status.
    void end(int exitCode = 0);
    bool hasEnded() const { return ended_; }
    int exitCode() const { return exitCode_; }

    // Advances one frame: the clock and frame count first (so game time read
    // during the frame is its end time), then main-thread tasks, scene changes,
    // actions and timelines, per-node updates (particles), and the fade.
    void stepFrame();
    // At the start of the next frame, runs every action and timeline ahead a
    // frame's step at a time, the clock standing, until `done` answers true or
    // `maxSec` of steps have run: a wait is cut short, no step is left out.
    void fastForwardActions(double maxSec, std::function<bool()> done);
    // Game seconds so far, and frames stepped.
    double gameTime() const { return gameTimeSec_; }
    long long frameCount() const { return frames_; }

    ActionManager& actionManager() { return *actions_; }
    Scheduler& scheduler() { return *scheduler_; }
    EventDispatcher& eventDispatcher() { return *dispatcher_; }

    ~Director() override;

    // ---- the stage the layers below see ----
    bool acceptsInput() const override { return animating_ && !transition_.active; }
    void runAction(const RefPtr<Action>& action, Node* target) override;
    void stopAction(Action* action, Node* target) override;
    void stopActions(Node* target) override;
    void resumeActions(Node* target) override;
    void scheduleUpdate(Node* target) override;
    void unscheduleUpdate(Node* target) override;
    void addListener(const RefPtr<EventListener>& listener, Node* target) override;
    void removeListeners(Node* target) override;
    TextureCache& textureCache() override { return *textures_; }

private:
    Director();
    void startPendingScene();
    void runFastForward();
    void enterScene(Scene* scene);
    void finishTransition();
    // The old scene leaves the stage and is told so.
    void leaveStage(RefPtr<Scene> old);

    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    std::unique_ptr<TextureCache> textures_;

    SceneWatcher* watcher_ = nullptr;
    RefPtr<Scene> running_;
    RefPtr<Scene> incoming_;   // the scene fading in
    RefPtr<Scene> pending_;    // asked for, not started yet
    double pendingFadeSec_ = 0;
    std::function<bool()> fastForwardDone_;
    double fastForwardSec_ = 0;
    TransitionState transition_;
    double fadeSec_ = 0, fadeElapsedSec_ = 0;

    double intervalSec_ = 1.0 / 30;
    Size design_{960, 640};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    bool displayStats_ = false;
    bool animating_ = true;
    bool ended_ = false;
    int exitCode_ = 0;
    double gameTimeSec_ = 0;
    long long frames_ = 0;
};

}  // namespace engine
