#pragma once
// Help for the youngest, when a grown-up turned it on in the parents' corner
// ("parentsHelp"); with it off a level makes none and plays as it always did.
// Two things change, the same in every level, from what the level's tasks
// say (TaskList::armed):
//  - a task that has waited kWaitSec without a touch (counted from the last
//    touch or from when it was offered, whichever came later) gets the hint hand,
//    showing the gesture it needs on its thing (a tap presses it; a drag
//    carries it to its target; a rub works to and fro over its target);
//    it is the level's first armed task that is shown and free (not under a
//    popup), and only while the level shows no hint hand of its own and no
//    photo (its popup is modal); the next touch takes the hand away and the
//    wait starts again;
//  - a touch during the level's entrance, before its first task is offered,
//    skips the rest of it: the entrance's steps all run at once, in their
//    order (what they write, place and play is done; nothing is heard
//    meanwhile), up to the first task. A touch on the frame's buttons does
//    what it always does instead.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class LevelScene;
struct ArmedTask;

class LevelHelp : public engine::Node {
public:
    static constexpr double kWaitSec = 6;
    // The longest entrance a touch skips.
    static constexpr double kLongestEntranceSec = 90;

    // Help for `level`, or null when the corner's switch is off.
    static engine::RefPtr<LevelHelp> createIfOn(LevelScene& level);

    // A touch began on the level (before its frame and its lock are asked);
    // `toGameplay` when the frame let it through to the level's own checks.
    void touched(bool toGameplay);

    engine::Sprite* hand() const { return hand_; }
    // Whether the level's entrance is still on (no task offered yet).
    bool inEntrance() const { return !offered_; }

    void update(double dtSec) override;
    void onEnter() override;
    void onExit() override;

private:
    explicit LevelHelp(LevelScene& level) : level_(level) {}
    bool initHelp();
    // The task the hand should show now, if any.
    bool taskToShow(const std::vector<ArmedTask>& armed, ArmedTask& out) const;
    void show(const ArmedTask& task);
    void hide();
    bool levelShowsAHand() const;

    LevelScene& level_;
    engine::Sprite* hand_ = nullptr;
    double idleSec_ = 0, sinceLook_ = 0;
    bool skipping_ = false;
    bool offered_ = false;
    const engine::Node* showing_ = nullptr;  // the thing the hand shows, while it does
    const engine::Node* next_ = nullptr;     // the first task offered, when last looked
};
