/*
 * Watches the level's armed tasks and, once the first has waited long enough, plays a gesture with
 * a hand of its own. update counts the idle time and takes a look at intervals; taskToShow picks
 * the task, show and hide run the hand. touched, called from the level's touch begin, resets the
 * count and, until a look has found a task, may fast-forward the entrance with the sound muted.
 * The next update or onExit brings the sound back.
 */
#include "levels/kit/LevelHelp.h"

#include "common/SettingsKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "frame/HintGestures.h"
#include "levels/kit/LevelScene.h"
#include "parents/SoundChoice.h"

using namespace engine;

namespace {
constexpr const char* kHandPicture = "hand-XS.png";
// The fingertip of the hand picture, so the hand points at the very place.
constexpr Vec2 kFingertip{0.46f, 0.94f};
constexpr double kLookSec = 0.2;

Vec2 worldCentre(const Node* node) {
    const Size size = node->contentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

// Only the centre is tested for cover, and null counts as not free, so a drag without a target
// gets no hand.
bool free(const Node* node) { return node && isShown(node) && !isCovered(node, worldCentre(node)); }

bool showsHand(const Node* node, const Node* mine) {
    if (!node->isVisible()) return false;
    if (node != mine)
        if (auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->texture()) {
            const std::string& name = sprite->texture()->name();
            // 11 is the length of kHandPicture; the size check keeps size() - 11 from wrapping
            // round on shorter names.
            if (name.size() >= 11 && name.compare(name.size() - 11, 11, kHandPicture) == 0 && isShown(sprite))
                return true;
        }
    for (const auto& child : node->children())
        if (showsHand(child.get(), mine)) return true;
    return false;
}
}  // namespace

RefPtr<LevelHelp> LevelHelp::createIfOn(LevelScene& level) {
    if (!SettingsStore::instance().getBool(keys::parentsHelp, false)) return nullptr;
    RefPtr<LevelHelp> help(new LevelHelp(level));
    return help->initHelp() ? help : nullptr;
}

bool LevelHelp::initHelp() {
    if (!Node::init()) return false;
    setName("levelHelp");
    auto hand = Sprite::create(kHandPicture);
    hand->setName("helpHand");
    hand->setAnchorPoint(kFingertip);
    hand->setVisible(false);
    hand_ = hand.get();
    addChild(hand);
    return true;
}

void LevelHelp::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void LevelHelp::touched(bool toGameplay) {
    idleSec_ = 0;
    hide();
    if (offered_ || !toGameplay) return;
    // The rest of the entrance at once, its voices and sounds unheard; the
    // corner's sound choice holds again once it is done (update, that frame).
    AudioEngine::instance().setMuted(true);
    // Set before the fast-forward, so that onExit restores the sound if a step run here takes the
    // level off.
    skipping_ = true;
    LevelScene* level = &level_;
    Director::instance().fastForwardActions(kLongestEntranceSec,
                                            [level] { return !level->armedTasks().empty() || !level->isRunning(); });
}

void LevelHelp::onExit() {
    // Without this, a level left before the next update would leave the sound muted.
    if (skipping_) parents::applyStoredSound();
    skipping_ = false;
    Node::onExit();
}

void LevelHelp::update(double dtSec) {
    if (skipping_) {
        skipping_ = false;
        parents::applyStoredSound();
    }
    idleSec_ += dtSec;
    // What is offered and shown is looked at a few times a second, not every frame.
    sinceLook_ += dtSec;
    // idleSec_ has already grown, so the hand may come about 0.2 seconds late: a wait that passes
    // 6 just after a look is noticed at the next.
    if (sinceLook_ < kLookSec) return;
    sinceLook_ = 0;
    const std::vector<ArmedTask> armed = level_.armedTasks();
    if (!armed.empty()) offered_ = true;
    // A task newly offered has waited for nothing yet.
    const Node* next = armed.empty() ? nullptr : armed.front().node;
    if (next != next_) {
        next_ = next;
        idleSec_ = 0;
    }
    ArmedTask task{};
    // The photo popup is modal: nothing under or beside it answers while it shows.
    if (idleSec_ < kWaitSec || level_.sceneLocked() || level_.frame().photoShowing() || !taskToShow(armed, task)) {
        hide();
        return;
    }
    // The same node again leaves the hand alone, or each look would restart its gesture.
    if (task.node != showing_) show(task);
}

bool LevelHelp::taskToShow(const std::vector<ArmedTask>& armed, ArmedTask& out) const {
    if (levelShowsAHand()) return false;
    for (const ArmedTask& task : armed) {
        // A tap needs no target, so only drags and rubs have theirs checked.
        if (task.held || !free(task.node) || (task.gesture != Gesture::Tap && !free(task.target))) continue;
        out = task;
        return true;
    }
    return false;
}

// Its own hand is passed as the exception, or showing it would make the next look hide it.
bool LevelHelp::levelShowsAHand() const { return showsHand(&level_, hand_); }

void LevelHelp::show(const ArmedTask& task) {
    showing_ = task.node;
    hand_->setVisible(true);
    const Vec2 at = convertToNodeSpace(worldCentre(task.node));
    switch (task.gesture) {
        case Gesture::Tap: hints::playTap(hand_, at); break;
        case Gesture::Drag: hints::playDrag(hand_, at, convertToNodeSpace(worldCentre(task.target))); break;
        case Gesture::Rub: hints::playRub(hand_, at, convertToNodeSpace(worldCentre(task.target))); break;
    }
}

void LevelHelp::hide() {
    if (!showing_) return;
    showing_ = nullptr;
    hand_->stopAllActions();
    hand_->setVisible(false);
}
