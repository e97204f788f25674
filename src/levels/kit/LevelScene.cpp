/*
 * Sets a level up around its frame, passes touches on and supplies the steps its chains are made
 * of. init lets the level build first, then sets up the frame on the root_ that build left, and
 * adds the help last. A touch begin goes to the frame, then the help hears of it, and only a GoOn
 * verdict takes it to tasks_. The step methods wrap their work in call, so it happens when the
 * chain gets there, not when the chain is written.
 */
#include "levels/kit/LevelScene.h"

#include "common/SceneSetup.h"
#include "engine/actions/Dsl.h"
#include "engine/base/Random.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/pictures/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "levels/kit/Anim.h"
#include "levels/kit/LevelHelp.h"

using namespace engine;
using namespace engine::actions;

namespace {
// Over the level's own things and hands, under its popups.
constexpr int kHelpZ = 7;
}  // namespace

LevelScene::LevelScene(LevelConfig config)
    : frame_(std::move(config.frame), music_), physics_(config.physics), sounds_(config.sounds) {}

bool LevelScene::init() {
    if (!Layer::init()) return false;
    // Emptied before build, so the pictures the level loads there are not thrown out of the cache
    // again.
    Director::instance().textureCache().removeAllTextures();
    if (physics_) {
        addScreenEdge(this);
        refuseContacts(this);
    }
    listenToTouches(this, &LevelScene::onTouchBegan, &LevelScene::onTouchMoved, &LevelScene::onTouchEnded);
    build();
    frame_.setUp(this, root_);
    // build may have set a burst of its own; the frame's is asked for only after setUp.
    if (!burst_) burst_ = frame_.burst();
    framed();
    if (auto help = LevelHelp::createIfOn(*this)) {
        help_ = help.get();
        addChild(help, kHelpZ);
    }
    return true;
}

void LevelScene::onEnter() {
    beforeStage();
    frame_.enterStage();
    onStage();
    Layer::onEnter();
}

void LevelScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    playEntrance();
}

// ---- touch hand-off ----

TouchPoints LevelScene::pointsOf(const Touch& touch) const {
    return {convertTouchToNodeSpace(touch), touch.location()};
}

bool LevelScene::onTouchBegan(const Touch& touch) {
    // Read before the frame handles the touch, so it tells the lock as the touch found it.
    const bool locked = sceneLocked();
    TouchVerdict verdict = frame_.touchBegan(touch);
    // A locked scene's touch goes to none of the frame's buttons either.
    if (help_) help_->touched(verdict == TouchVerdict::GoOn || locked);
    if (verdict != TouchVerdict::GoOn) return verdict == TouchVerdict::Claimed;
    // Kept before the tasks run, as their hooks may read touchPoints().
    touch_ = pointsOf(touch);
    return tasks_.touchBegan(touch_);
}

void LevelScene::onTouchMoved(const Touch& touch) {
    frame_.touchMoved(touch);
    touch_ = pointsOf(touch);
    tasks_.touchMoved(touch_, frame_.trail());
}

void LevelScene::onTouchEnded(const Touch&) {
    frame_.touchEnded();
    touchEnding();
    tasks_.touchEnded();
}

// ---- steps ----

FinitePtr LevelScene::sound(const char* file, bool loop) {
    // The step keeps the pointer, not a copy, so file must outlive the chain, as a literal does.
    return call([this, file, loop] { music_.playEffect(file, loop); });
}

FinitePtr LevelScene::hush() {
    return call([this] { music_.stopAllEffect(); });
}

FinitePtr LevelScene::reward() {
    return call([this] { playReward(); });
}

FinitePtr LevelScene::chime() {
    return call([this] { playChime(); });
}

FinitePtr LevelScene::burst() {
    return call([this] { playBurst(); });
}

FinitePtr LevelScene::voice(int lines) {
    return call([this, lines] { playVoice(lines); });
}

FinitePtr LevelScene::lock() {
    return call([this] { setSceneLocked(true); });
}

FinitePtr LevelScene::unlock() {
    return call([this] { setSceneLocked(false); });
}

void LevelScene::playReward() {
    playBurst();
    playChime();
}

void LevelScene::playChime() {
    music_.playEffect(sounds_.chime);
}

void LevelScene::playBurst() {
    if (burst_) burst_->restart();
}

void LevelScene::playVoice(int lines) {
    const int count = lines > 0 ? lines : sounds_.voiceLines;
    if (count <= 0) return;
    const std::string file = sounds_.voiceFolder + std::to_string(engine::random::below(count)) + ".mp3";
    music_.playEffect(file.c_str());
}

// ---- send back ----

void LevelScene::sendBack(Node* node, Vec2 home, double glideSec, double thenSec, FinitePtr then, Then runs) {
    if (runs == Then::AfterGlide) {
        node->runAction(seq(moveTo(glideSec, home), wait(thenSec), std::move(then)));
        return;
    }
    node->runAction(moveTo(glideSec, home));
    // With 0.3 and 0.5, then runs 0.5 seconds after the let-go here, but 0.8 under AfterGlide. Run
    // by the level, it still comes if the node's own actions are stopped.
    runAction(seq(wait(thenSec), std::move(then)));
}

void LevelScene::sendBack(Node* node, Vec2 home, Timeline* timeline, const std::string& loop) {
    setSceneLocked(true);
    sendBack(node, home, kLockedHomeSec, kLockedReturnSec, seq(unlock(), anim(timeline, loop, true)));
}
