#pragma once
// What every level scene is made of: its frame (FrameConfig), the sound
// service, the one swallowing touch listener with the frame asked first, its
// tasks (TaskList) and the words its chains are written in. A level builds
// its own nodes and lists its tasks in build(), in the order its touch begin
// asks them, and plays its story from playEntrance(); the base hands every
// touch the frame lets through to the tasks. Its sequences read as short
// chains of waits and steps:
//   runAction(seq(wait(0.5), sound(kPour), wait(3.0), hush(), reward(), voice()));

#include <string>

#include "common/Music.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "frame/GameplayFrame.h"
#include "levels/kit/TaskList.h"

class LevelHelp;

namespace engine {
class ParticleSystem;
class Timeline;
class Touch;
}  // namespace engine

// What a level's shared steps play.
struct LevelSounds {
    const char* chime = "sounds/completion.mp3";  // the reward's completion sound
    const char* voiceFolder = "";                 // voice lines "<folder><k>.mp3"
    int voiceLines = 0;                           // k below this
};

struct LevelConfig {
    FrameConfig frame;
    // A scene with a physics world, framed by the screen's edge, in which nothing collides.
    bool physics = false;
    LevelSounds sounds;
};

class LevelScene : public engine::Layer {
public:
    // The kitchen's and the ceremony's way back (sendBack with a loop): touches
    // locked while a let-go thing glides home and a little longer.
    static constexpr double kLockedHomeSec = 0.3;
    static constexpr double kLockedReturnSec = 0.5;

    GameplayFrame& frame() { return frame_; }
    bool sceneLocked() const { return frame_.sceneLocked(); }
    // What a child may do now, in the level's order: each armed task's gesture, its thing and its target.
    std::vector<ArmedTask> armedTasks() const { return tasks_.armed(); }
    // Help for the youngest (LevelHelp.h), or null while it is off.
    LevelHelp* help() const { return help_; }

    bool init() final;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

protected:
    explicit LevelScene(LevelConfig config);

    // A new scene, named as the level's frame says, holding a new `Level`.
    template <class Level>
    static engine::RefPtr<engine::Scene> newScene() {
        auto level = engine::createNode<Level>();
        if (!level) return engine::Scene::create();
        auto scene = level->physics_ ? engine::Scene::createWithPhysics() : engine::Scene::create();
        scene->setScreenName(level->frame_.config().sceneName);
        scene->addChild(level);
        return scene;
    }

    // ---- what each level supplies ----
    // Its nodes and its tasks (tasks_), from init: root_ is the layout root
    // the frame's photo hides paths under.
    virtual void build() = 0;
    // After the frame's set-up (its buttons and bursts are there if built at set-up).
    virtual void framed() {}
    // From onEnter, before and after the frame enters the stage (its buttons, ads, exit dialog).
    virtual void beforeStage() {}
    virtual void onStage() {}
    // Once the scene's fade is over.
    virtual void playEntrance() = 0;
    // A touch ends (or is cancelled), before its things are let go.
    virtual void touchEnding() {}

    // ---- steps of the chains ----
    engine::FinitePtr sound(const char* file, bool loop = false);
    // Every effect stops (a looping one too).
    engine::FinitePtr hush();
    // The celebration burst and the completion sound.
    engine::FinitePtr reward();
    // The completion sound alone, the burst alone.
    engine::FinitePtr chime();
    engine::FinitePtr burst();
    // One of the level's voice lines, at random (of the first `lines` if given).
    engine::FinitePtr voice(int lines = 0);
    engine::FinitePtr lock();
    engine::FinitePtr unlock();
    // The same, at once, for the steps a touch takes.
    void playReward();
    void playChime();
    void playBurst();
    void playVoice(int lines = 0);
    void setSceneLocked(bool locked) { frame_.setSceneLocked(locked); }

    // The one way a let-go thing goes back: it glides to `home` in `glideSec`,
    // and `then` runs `thenSec` after the let-go, run by the level or, with
    // AfterGlide, by the thing itself once it is home (`thenSec` after that).
    enum class Then { OnLevel, AfterGlide };
    void sendBack(engine::Node* node, engine::Vec2 home, double glideSec, double thenSec, engine::FinitePtr then,
                  Then runs = Then::OnLevel);
    // The kitchen's and the ceremony's way: touches locked while it glides
    // home and a little longer (kLockedHomeSec, kLockedReturnSec), then its
    // invitation `loop` plays again.
    void sendBack(engine::Node* node, engine::Vec2 home, engine::Timeline* timeline, const std::string& loop);

    // The touch being handled, in the layer's space and the world's.
    const TouchPoints& touchPoints() const { return touch_; }

    Music music_{this};
    GameplayFrame frame_;
    TaskList tasks_;
    engine::Node* root_ = nullptr;
    // The burst a reward restarts: the frame's first, unless the level has its own.
    engine::ParticleSystem* burst_ = nullptr;

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

    TouchPoints pointsOf(const engine::Touch& touch) const;

    bool physics_ = false;
    LevelSounds sounds_;
    // Help for the youngest, only when the parents' corner turned it on.
    LevelHelp* help_ = nullptr;
    TouchPoints touch_;
};
