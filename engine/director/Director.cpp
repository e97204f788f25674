/*
 * Advances the game by one fixed step per stepFrame and passes the nodes' actions, updates and
 * listeners on to the managers it owns. A scene change is only noted by replaceScene and carried
 * out at the start of a later step, so a scene is not swapped out while its own actions or updates
 * run. During a fade two scenes are on the stage: running_ is the old one and incoming_ the new
 * one, which takes its place when the fade ends.
 */
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/MainThread.h"
#include "engine/base/Trace.h"
#include "engine/director/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/pictures/TextureCache.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* director = new Director;
    return *director;
}

Director::Director()
    : actions_(std::make_unique<ActionManager>()),
      scheduler_(std::make_unique<Scheduler>()),
      dispatcher_(std::make_unique<EventDispatcher>()),
      textures_(std::make_unique<TextureCache>()) {
    trace::setClock([this] { return gameTimeSec_; });
    Stage::install(this);
}

Director::~Director() = default;

void Director::runAction(const RefPtr<Action>& action, Node* target) { actions_->add(action, target); }

void Director::stopAction(Action* action, Node* target) {
    if (action->target() == target) actions_->remove(action);
}

void Director::stopActions(Node* target) { actions_->removeAllFromTarget(target); }

void Director::resumeActions(Node* target) { actions_->resumeTarget(target); }

void Director::scheduleUpdate(Node* target) { scheduler_->add(target); }

void Director::unscheduleUpdate(Node* target) { scheduler_->remove(target); }

void Director::addListener(const RefPtr<EventListener>& listener, Node* target) {
    dispatcher_->addEventListenerWithSceneGraphPriority(listener, target);
}

void Director::removeListeners(Node* target) { dispatcher_->removeEventListenersForTarget(target); }

void Director::reset() {
    pending_ = nullptr;
    fastForwardDone_ = nullptr;
    // Scenes leave the stage so their nodes stop cleanly.
    RefPtr<Scene> in = std::move(incoming_);
    // Both members are emptied before any onExit runs, so code called from there finds no running
    // scene.
    RefPtr<Scene> out = std::move(running_);
    if (in && in->isRunning()) in->onExit();
    if (out && out->isRunning()) out->onExit();
    // Holds raw pointers to the two scenes, so it is emptied before they are released.
    transition_ = {};
    in = nullptr;
    out = nullptr;
    actions_->clear();
    scheduler_->clear();
    dispatcher_->clear();
    textures_->removeAllTextures();
    LayoutLoader::clearCache();
    ParticleSystem::resetSeedCounter();
    Scene::resetNumbers();
    // Comes after the scenes have left, so tasks they posted on the way out are dropped too.
    MainThread::clear();
    intervalSec_ = 1.0 / 30;
    design_ = {960, 640};
    policy_ = ResolutionPolicy::ExactFit;
    displayStats_ = false;
    animating_ = true;
    ended_ = false;
    exitCode_ = 0;
    gameTimeSec_ = 0;
    frames_ = 0;
    fadeSec_ = fadeElapsedSec_ = 0;
    pendingFadeSec_ = 0;
    trace::setClock([this] { return gameTimeSec_; });
}

void Director::setAnimationInterval(double sec) {
    // Zero or less is ignored: with a zero step the clock would stand still and the fast-forward
    // loop would not advance towards its limit.
    if (sec > 0) intervalSec_ = sec;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    design_ = {width, height};
    policy_ = policy;
}

void Director::enterScene(Scene* scene) {
    trace::emit("scene", {{"name", scene->screenName()}, {"screen", static_cast<long long>(scene->number())}});
    scene->onEnter();
}

void Director::runWithScene(RefPtr<Scene> scene) {
    if (!scene) return;
    // Only the first scene enters at once; with one already on the stage the call becomes a
    // replacement without a fade, at a coming frame.
    if (running_ || incoming_) {
        replaceScene(std::move(scene), 0);
        return;
    }
    running_ = std::move(scene);
    enterScene(running_.get());
    running_->onEnterTransitionDidFinish();
}

void Director::replaceScene(RefPtr<Scene> scene, double fadeSec) {
    if (!scene) return;
    Scene* on = runningScene();
    // A scene is announced as leaving once, even if several replacements are asked for before the
    // switch. Replacing a scene with itself announces nothing.
    if (on && on != scene.get() && !on->isBeingLeft()) {
        on->setBeingLeft();
        trace::emit("leave", {{"name", on->screenName()}, {"screen", static_cast<long long>(on->number())}});
        if (watcher_) watcher_->sceneLeaving(*on);
    }
    // The last request wins: a scene still waiting here is let go without having entered.
    pending_ = std::move(scene);
    pendingFadeSec_ = fadeSec > 0 ? fadeSec : 0;
}

Scene* Director::runningScene() const {
    // During a fade the newcomer already counts as the running scene, so a replacement asked for
    // then marks the newcomer as leaving.
    return incoming_ ? incoming_.get() : running_.get();
}

void Director::end(int exitCode) {
    ended_ = true;
    exitCode_ = exitCode;
}

void Director::startPendingScene() {
    // A scene asked for during a fade waits until that fade has finished.
    if (!pending_ || transition_.active) return;
    // Emptied before the newcomer enters, so a replacement requested from its onEnter is kept for
    // a later frame.
    RefPtr<Scene> next = std::move(pending_);
    if (pendingFadeSec_ <= 0 || !running_) {
        leaveStage(std::move(running_));  // the old scene and its nodes are released here
        running_ = next;
        enterScene(running_.get());
        running_->onEnterTransitionDidFinish();
        return;
    }
    // The fade: the newcomer is on the stage, hidden behind the black, from the start.
    incoming_ = next;
    fadeSec_ = pendingFadeSec_;
    fadeElapsedSec_ = 0;
    transition_ = {true, running_.get(), incoming_.get(), 0};
    enterScene(incoming_.get());
}

void Director::finishTransition() {
    RefPtr<Scene> old = std::move(running_);
    running_ = std::move(incoming_);
    // Cleared before the old scene goes, as it points at it; by then running_ is already the
    // newcomer.
    transition_ = {};
    leaveStage(std::move(old));
    if (running_) running_->onEnterTransitionDidFinish();
}

void Director::leaveStage(RefPtr<Scene> old) {
    if (!old) return;
    if (old->isRunning()) old->onExit();
    // The parameter still owns the scene here, so the watcher gets a live object even if this was
    // the last owner.
    if (watcher_) watcher_->sceneLeft(*old);
}

void Director::fastForwardActions(double maxSec, std::function<bool()> done) {
    fastForwardSec_ = maxSec;
    fastForwardDone_ = std::move(done);
}

void Director::runFastForward() {
    if (!fastForwardDone_) return;
    auto done = std::move(fastForwardDone_);
    // A moved-from std::function is not guaranteed to be empty, and this one must be for the
    // request to run only once.
    fastForwardDone_ = nullptr;
    // Runs actions alone: the clock, the frame count and scheduled updates stay put. A limit of
    // 0.05 s at 1/30 s a step gives two steps (ran = 0 and 0.033), fewer if done() says so or an
    // action queues a scene.
    for (double ran = 0; ran < fastForwardSec_ && !done() && !pending_; ran += intervalSec_) {
        actions_->beginFrame();
        actions_->update(intervalSec_);
    }
}

void Director::stepFrame() {
    if (!animating_) return;
    const double dt = intervalSec_;
    ++frames_;
    gameTimeSec_ += dt;
    // Actions started from here on (by a scene entering, a posted task) begin in this frame.
    actions_->beginFrame();
    // Tasks run before the scene switch, so a scene requested by a task can enter in this same
    // frame, while one requested by an action waits for the next.
    MainThread::drain();
    startPendingScene();
    runFastForward();
    actions_->update(dt);
    scheduler_->update(dt);
    if (transition_.active) {
        fadeElapsedSec_ += dt;
        transition_.progress = std::min(1.0, fadeElapsedSec_ / fadeSec_);
        // The tolerance absorbs rounding in the summed steps: a 0.5 s fade at 1/30 s should end on
        // step 15, not on a 16th because the sum fell a hair short. The frame that starts the fade
        // counts as its first step.
        if (fadeElapsedSec_ >= fadeSec_ - 1e-6) finishTransition();
    }
}

}  // namespace engine
