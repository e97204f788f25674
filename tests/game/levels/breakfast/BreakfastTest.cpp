// Level 2, the kitchen, played through the harness: the drag cycle, the
// station sequences and their locks, the machines that run once, the knife's
// two cuts, and the cake decoration with its picker.
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/director/Director.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "levels/breakfast/GamePlaySceneBreakfast.h"
#include "support/Harness.h"

namespace {

using engine::Vec2;
namespace timing = breakfast::timing;
// Turns a count of stepFrames into seconds. The timing checks below hold only while one harness
// frame lasts 1/30 s.
constexpr double kFrameSec = 1.0 / 30;

// Plays the kitchen by touch and checks it through the level's state queries and the recorded
// events. SetUp leaves the scene with the first shelf item armed. The station helpers then build
// on one another and must run in order: playShelf, playBatter, bake, cutTwice, playCream. Each
// waits out its sequences plus a small margin, because a touch on something not yet armed does
// nothing and the later steps would fail far from the cause. Waits come from the game's own timing
// constants, so retiming a sequence needs no change here.
class BreakfastTest : public harness::GameTest {
protected:
    // Points into the running scene and is not owned here, so don't use it once a test has moved
    // on to another scene.
    GamePlaySceneBreakfast* level = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        runScene(GamePlaySceneBreakfast::createScene());
        // Relies on the level being the scene's first child. If another node is added ahead of it,
        // the cast gives null and the assertion below ends the test before its body runs.
        level = dynamic_cast<GamePlaySceneBreakfast*>(scene()->children().front().get());
        ASSERT_NE(level, nullptr);
        // The cabinet opens and the sugar is hinted.
        step(timing::kFirstOfferSec + 0.1);
    }

    // Picks a thing up, moves it straight onto its target and lets go.
    void dropOn(const std::string& item, const std::string& target) {
        // The drop happens in the move, when the item reaches its target, not at the release. One
        // frame of the started sequence has therefore already passed when this returns, which
        // timing checks must count.
        down(centreOf(item));
        stepFrames(1);
        move(centreOf(target));
        stepFrames(1);
        up(centreOf(target));
    }
    void tapNode(engine::Node* n) {
        // For nodes reached through a pointer instead of a layout path: the middle of the node's
        // own box, converted to the world point that a touch needs.
        tap(n->convertToWorldSpace({n->contentSize().width / 2, n->contentSize().height / 2}));
    }
    // Steps until the scene lock lifts; the seconds it took.
    double secondsLocked() {
        // Must be called while the lock is on, otherwise it returns 0. The cap of 900 frames (30
        // s) makes a lock that never lifts fail the caller's comparison instead of hanging the
        // run.
        int frames = 0;
        while (level->sceneLocked() && frames < 30 * 30) {
            stepFrames(1);
            ++frames;
        }
        return frames * kFrameSec;
    }
    // Counts since the last clearEvents, so a test that clears in between sees only the later
    // plays.
    int played(const std::string& node, const std::string& anim) const {
        int count = 0;
        for (const auto& e : events("anim", "node", node)) count += e.get("name") == anim;
        return count;
    }
    // Appends " loop" to a looping animation's name, so one string comparison checks both which
    // animation came last and whether it repeats. Empty if the node has played none.
    std::string lastAnim(const std::string& node) const {
        auto all = events("anim", "node", node);
        return all.empty() ? "" : all.back().get("name") + (all.back().get("loop") == "true" ? " loop" : "");
    }

    // ---- the stations, played as a child would, each waiting for the next hint ----
    void playShelf() {
        for (int n = 0; n < 4; ++n) {
            dropOn("CabinBg/item" + std::to_string(n), "CabinBg/dummy" + std::to_string(n));
            // The next item is armed only when this sequence ends; a shorter wait would make the
            // next dropOn pick up nothing.
            step(timing::kShelf.total() + 0.1);
        }
        step(timing::kBatterOfferedSec + 0.1);  // the batter panel slides in and hints the sugar
    }
    void playBatter() {
        // Stops at item4, the tin. The sixth, item5, is the oven, which is tapped and not dragged;
        // bake() does that.
        for (int n = 0; n < 5; ++n) {
            dropOn("CakeBg/item" + std::to_string(n), "CakeBg/dummy");
            // The tin's sequence also opens the oven door.
            step(timing::kBatter[n].total() + (n == 4 ? timing::kOvenDoorSec : 0) + 0.1);
        }
    }
    void bake() {
        tap("CakeBg/item5");
        step(timing::kOven.total() + 0.1);
    }
    void cutTwice() {
        // The first wait ends with the knife armed again, the second with the cream hinted, so
        // playCream can follow directly.
        for (int i = 0; i < 2; ++i) {
            tap("CuttingBg/Knief");
            step(timing::kCut.total() + 0.1);
        }
    }
    void playCream() {
        // Leaves out item3, the stove, which is tapped once these three are in the bowl.
        for (int n = 0; n < 3; ++n) {
            dropOn("creamBg/item" + std::to_string(n), "creamBg/bowalback");
            step(timing::kCream[n].total() + 0.1);
        }
    }
    void reachDecoration() {
        playShelf();
        playBatter();
        bake();
        cutTwice();
        playCream();
        tap("creamBg/item3");
        step(timing::kStove.total() + 0.17);
    }

    // The picker's shown items as (category, number).
    std::vector<std::pair<int, int>> shownItems() const {
        // Numbers run through a category's pages: with three slots to a page, page 3, slot 1 is 3
        // * 3 + 1 = 10. The test reads the item's own visible flag, so items inside a hidden grid
        // are still listed.
        std::vector<std::pair<int, int>> out;
        const ItemPicker& p = level->picker();
        for (int c = 0; c < p.categoryCount(); ++c)
            for (int page = 0; page < p.pageCount(); ++page)
                for (int s = 0; s < p.slotsPerPage(); ++s)
                    if (p.item(c, page, s)->isVisible()) out.emplace_back(c, page * p.slotsPerPage() + s);
        return out;
    }
    std::string picture(const std::string& path) const {
        // A node that is no sprite, or a sprite without a texture, gives an empty string, so a
        // comparison with a file name fails cleanly instead of crashing.
        auto* sprite = dynamic_cast<engine::Sprite*>(node(path));
        return sprite && sprite->texture() ? sprite->texture()->name() : "";
    }
};

TEST_F(BreakfastTest, OpensInAPhysicsKitchenWithTheSugarHinted) {
    ASSERT_NE(scene()->physicsWorld(), nullptr);
    engine::Node* edge = node("screenEdge");
    ASSERT_NE(edge, nullptr);
    ASSERT_NE(edge->physicsBody(), nullptr);
    EXPECT_EQ(edge->physicsBody()->size(), engine::Size(960, 640));
    EXPECT_EQ(edge->physicsBody()->borderWidth(), 3);
    // The middle of the 960 by 640 body.
    EXPECT_EQ(edge->position(), Vec2(480, 320));

    EXPECT_EQ(events("effect", "file", "sounds/cakestart.mp3").size(), 1u);
    EXPECT_EQ(played("CabinBg", "doorOpen"), 1);
    EXPECT_EQ(lastAnim("CabinBg"), "itemAni0 loop");
    EXPECT_EQ(lastAnim("Girl"), "Breathing loop");
    EXPECT_TRUE(level->shelfArmed(0));
    for (int n = 1; n < 4; ++n) EXPECT_FALSE(level->shelfArmed(n)) << n;
    EXPECT_FALSE(level->sceneLocked());
    // The camera waits for the decoration.
    EXPECT_EQ(level->frame().camera()->scale(), 0);
}

TEST_F(BreakfastTest, NextLeadsToLevelThreeFromTheStart) {
    // No station has been played yet: leaving the kitchen does not depend on finishing it.
    tapNode(level->frame().next());
    step(1.0);
    EXPECT_EQ(screen(), "GamePlaySceneDecoration");
}

TEST_F(BreakfastTest, AReleasedItemGoesHomeLocksTouchesBrieflyAndIsHintedAgain) {
    engine::Node* sugar = node("CabinBg/item0");
    const Vec2 home = sugar->position();
    down(centreOf("CabinBg/item0"));
    stepFrames(1);
    EXPECT_TRUE(level->shelfDragging(0));
    // Picking up does not disarm. Armed and dragging are separate states, and the item stays armed
    // through the drag and the way home.
    EXPECT_TRUE(level->shelfArmed(0));
    EXPECT_EQ(lastAnim("CabinBg"), "itemEmpty0");
    move({860, 560});  // by the window, far from its place
    stepFrames(1);
    // A node's position is in its parent's coordinates. It can be compared with the touch point
    // because the panel in play has its corner at the screen's origin.
    EXPECT_EQ(sugar->position(), Vec2(860, 560));
    up({860, 560});

    EXPECT_TRUE(level->sceneLocked());
    EXPECT_FALSE(level->shelfDragging(0));
    // The glide home is shorter than the lock: after 0.3 s the sugar is back within one unit, yet
    // touches are still refused. The lock has lifted after the further frame and 0.2 s below.
    step(0.3);
    EXPECT_LT(sugar->position().distance(home), 1.0f);
    // Still locked: a touch on the sugar does not pick it up.
    down(centreOf("CabinBg/item0"));
    stepFrames(1);
    EXPECT_FALSE(level->shelfDragging(0));
    up(centreOf("CabinBg/item0"));
    step(0.2);
    EXPECT_FALSE(level->sceneLocked());
    EXPECT_EQ(lastAnim("CabinBg"), "itemAni0 loop");
    // Armed all along: it can be picked up again.
    down(centreOf("CabinBg/item0"));
    stepFrames(1);
    EXPECT_TRUE(level->shelfDragging(0));
}

TEST_F(BreakfastTest, ShelfDropsArmOneAtATimeAndTheLastBringsTheBatter) {
    dropOn("CabinBg/item0", "CabinBg/dummy0");
    EXPECT_EQ(lastAnim("CabinBg"), "itemDrop0");
    EXPECT_EQ(events("effect", "file", "sounds/dragging-items (1).mp3").size(), 1u);
    // The shelf never locks, but nothing is armed until its sequence ends.
    EXPECT_FALSE(level->sceneLocked());
    step(1.0);
    for (int n = 0; n < 4; ++n) EXPECT_FALSE(level->shelfArmed(n)) << n;
    // An early drop, made in the middle of the first item's sequence, must not pick the second
    // item up.
    dropOn("CabinBg/item1", "CabinBg/dummy1");
    EXPECT_FALSE(level->shelfDragging(1));
    // Completes the sequence: 1.0 s has been spent above, and the frames used by the two dropOn
    // calls only add to the margin.
    step(timing::kShelf.total() - 1.0 + 0.1);
    EXPECT_TRUE(level->shelfArmed(1));
    EXPECT_EQ(lastAnim("CabinBg"), "itemAni1 loop");

    for (int n = 1; n < 4; ++n) {
        dropOn("CabinBg/item" + std::to_string(n), "CabinBg/dummy" + std::to_string(n));
        step(timing::kShelf.total() + 0.1);
    }
    EXPECT_EQ(played("Breakfast.csb", "ShowCakeBg"), 1);
    // The last drop arms nothing on the shelf, and the batter's first item follows only after its
    // own delay, so for a moment nothing can be dragged.
    for (int n = 0; n < 4; ++n) EXPECT_FALSE(level->shelfArmed(n)) << n;
    EXPECT_FALSE(level->batterArmed(0));
    step(timing::kBatterOfferedSec);
    EXPECT_TRUE(level->batterArmed(0));
    EXPECT_EQ(lastAnim("CakeBg"), "itemAni0 loop");
}

TEST_F(BreakfastTest, EachBatterThingLocksTheSceneForItsOwnLengthWithItsOwnSound) {
    playShelf();
    struct Case {
        const char* sound;
        bool loop;
        double lengthSec;
    };
    // The tin's sequence also opens the oven door.
    const Case cases[5] = {
        {"sounds/sugar-pouring.mp3", false, timing::kBatter[0].total()},
        {"sounds/sugar-pouring.mp3", true, timing::kBatter[1].total()},
        {"sounds/pouring-liquid.mp3", true, timing::kBatter[2].total()},
        {"sounds/grander.mp3", true, timing::kBatter[3].total()},
        {"sounds/dragging-items (2).mp3", false, timing::kBatter[4].total() + timing::kOvenDoorSec},
    };
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE("batter item " + std::to_string(n));
        // Needed for the counts of one below: the first two things share a sound file, and the
        // completion sound comes with each of the five.
        clearEvents();
        ASSERT_TRUE(level->batterArmed(n));
        dropOn("CakeBg/item" + std::to_string(n), "CakeBg/dummy");
        EXPECT_TRUE(level->sceneLocked());
        EXPECT_FALSE(level->batterArmed(n));
        // The drop came one frame before the last step of dropOn.
        EXPECT_NEAR(secondsLocked() + kFrameSec, cases[n].lengthSec, 1.5 * kFrameSec);
        auto sounds = events("effect", "file", cases[n].sound);
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].get("loop"), cases[n].loop ? "true" : "false");
        EXPECT_EQ(events("effect", "file", "sounds/completion-sound-1.mp3").size(), 1u);
        // After the tin, n + 1 is 5, the oven.
        EXPECT_TRUE(level->batterArmed(n + 1));
        EXPECT_EQ(lastAnim("CakeBg"), "itemAni" + std::to_string(n + 1) + " loop");
    }
    // Events were last cleared before the tin, so this counts the door opening in the tin's own
    // sequence.
    EXPECT_EQ(played("CakeBg", "DoorOpen"), 1);
}

TEST_F(BreakfastTest, TouchesDuringALockedSequenceAreIgnored) {
    playShelf();
    dropOn("CakeBg/item0", "CakeBg/dummy");
    step(1.0);
    ASSERT_TRUE(level->sceneLocked());
    // Drops the sounds made so far, so that the check for no selection sound covers just the two
    // taps on the locked scene.
    clearEvents();
    tapNode(level->frame().next());
    tapNode(level->frame().home());
    step(1.0);
    EXPECT_EQ(screen(), "GamePlaySceneBreakfast");
    EXPECT_TRUE(events("effect", "file", "sounds/selection.mp3").empty());
    EXPECT_FALSE(level->frame().trail()->isActive());
}

TEST_F(BreakfastTest, TheOvenBakesOnceAndThenTheKnifeIsHinted) {
    playShelf();
    playBatter();
    ASSERT_TRUE(level->batterArmed(5));
    tap("CakeBg/item5");
    EXPECT_EQ(played("CakeBg", "OvenRun"), 1);
    EXPECT_FALSE(level->batterArmed(5));
    // The oven does not lock the scene, but a second tap does nothing.
    EXPECT_FALSE(level->sceneLocked());
    step(1.0);
    tap("CakeBg/item5");
    EXPECT_EQ(played("CakeBg", "OvenRun"), 1);
    // Stops about 0.1 s before the oven's sequence ends: the batter panel is already leaving, but
    // the knife is not armed. The 0.2 s step below crosses the end.
    step(timing::kOven.total() - 1.0 - 0.1);
    EXPECT_EQ(played("Breakfast.csb", "RemoveCakeBg"), 1);
    EXPECT_FALSE(level->knifeArmed());
    step(0.2);
    EXPECT_TRUE(level->knifeArmed());
    EXPECT_EQ(lastAnim("CuttingBg"), "KniefAni0 loop");
}

TEST_F(BreakfastTest, TheKnifeCutsTwiceThenTheCreamIsHinted) {
    playShelf();
    playBatter();
    bake();
    tap("CuttingBg/Knief");
    EXPECT_EQ(lastAnim("CuttingBg"), "KniefCutting0");
    EXPECT_FALSE(level->knifeArmed());
    EXPECT_EQ(level->cutCount(), 0);
    // A cut has two parts: from the tap until the board or the panel leaves, and then kCut.next
    // until the next thing is armed. Checking just after each part shows that the count and the
    // arming wait for the second.
    const double goes = timing::kCut.total() - timing::kCut.next;
    step(1.0);
    tap("CuttingBg/Knief");  // busy cutting: ignored
    EXPECT_EQ(played("CuttingBg", "KniefCutting0"), 1);
    step(goes - 1.0 + 0.1);
    EXPECT_EQ(played("CuttingBg", "RemoveCuttingBroad"), 1);
    EXPECT_EQ(level->cutCount(), 0);
    step(timing::kCut.next);
    EXPECT_EQ(level->cutCount(), 1);
    EXPECT_TRUE(level->knifeArmed());
    EXPECT_EQ(lastAnim("CuttingBg"), "KniefAni1 loop");

    tap("CuttingBg/Knief");
    EXPECT_EQ(lastAnim("CuttingBg"), "KniefCutting1");
    step(goes + 0.1);
    EXPECT_EQ(played("Breakfast.csb", "RemoveCuttingBg"), 1);
    // Still one from the first cut: the second cut sends the whole panel away instead of the
    // board.
    EXPECT_EQ(played("CuttingBg", "RemoveCuttingBroad"), 1);
    step(timing::kCut.next);
    EXPECT_TRUE(level->creamArmed(0));
    EXPECT_FALSE(level->knifeArmed());
    // The second cut does not raise the count, so it can't be read as the number of cuts finished.
    EXPECT_EQ(level->cutCount(), 1);
    EXPECT_EQ(lastAnim("creamBg"), "itemAni0 loop");
}

TEST_F(BreakfastTest, TheStoveRunsOnceThenTheDecorationAndTheCameraComeIn) {
    playShelf();
    playBatter();
    bake();
    cutTwice();
    playCream();
    ASSERT_TRUE(level->creamArmed(3));
    tap("creamBg/item3");
    tap("creamBg/item3");
    EXPECT_EQ(played("creamBg", "StoveRun"), 1);
    EXPECT_FALSE(level->creamArmed(3));
    step(timing::kStove.total() - 0.33);
    EXPECT_EQ(played("creamBg", "PasteDropinCon"), 1);
    EXPECT_EQ(played("Breakfast.csb", "RemoveCreamBg"), 1);
    EXPECT_EQ(played("CakeDecoBg", "BUttonComing"), 1);
    // Nothing to photograph, and no topping to choose, until the last step.
    EXPECT_EQ(level->frame().camera()->scale(), 0);
    EXPECT_FALSE(level->picker().categoryArmed(0));
    step(0.4);
    EXPECT_EQ(level->frame().camera()->scale(), 1);
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(level->picker().categoryArmed(c)) << c;
    EXPECT_EQ(lastAnim("CakeDecoBg"), "ButtonAni loop");
}

TEST_F(BreakfastTest, PickerPagesWrapAndTheCategoryKeepsThePage) {
    reachDecoration();
    using Shown = std::vector<std::pair<int, int>>;
    tap("CakeDecoBg/btn0");
    EXPECT_TRUE(level->picker().gridOpen);
    EXPECT_TRUE(node("CakeDecoBg/grid")->isVisible());
    EXPECT_EQ(shownItems(), (Shown{{0, 0}, {0, 1}, {0, 2}}));
    tap("girdbtn2");  // back from the first page: the last
    // Going back from page 0 wraps to page 3, whose three slots hold numbers 3 * 3 = 9 to 11.
    EXPECT_EQ(shownItems(), (Shown{{0, 9}, {0, 10}, {0, 11}}));
    tap("CakeDecoBg/btn1");
    // Changing category keeps the page, so the second category opens on its last page too.
    EXPECT_EQ(level->picker().currentPage, 3);
    EXPECT_EQ(shownItems(), (Shown{{1, 9}, {1, 10}, {1, 11}}));
    tap("girdbtn1");  // forward from the last page: the first
    EXPECT_EQ(shownItems(), (Shown{{1, 0}, {1, 1}, {1, 2}}));
}

TEST_F(BreakfastTest, AToppingSettlesOnlyOnItsOwnPlaceAndReplacesWhatWasThere) {
    reachDecoration();
    tap("CakeDecoBg/btn2");
    down(centreOf("slot0"));
    stepFrames(1);
    ASSERT_TRUE(level->toppingDragging());
    EXPECT_EQ(level->pickedItem(), 0);
    EXPECT_FALSE(level->picker().gridOpen);
    EXPECT_FALSE(node("CakeDecoBg/grid")->isVisible());
    // Indices count from 0 and picture files from 1: category 2, item 0 is Applieditem3/1.png.
    EXPECT_EQ(picture("CakeDecoBg/itemMove"), "CakeDeco/Applieditem3/1.png");
    EXPECT_EQ(lastAnim("HandPointerBg"), "HandAni2 loop");

    // A band held over the topper's place stays in the hand.
    move(centreOf("CakeDecoBg/applyitem0"));
    stepFrames(1);
    EXPECT_TRUE(level->toppingDragging());
    move(centreOf("CakeDecoBg/applyitem2"));
    stepFrames(1);
    // Settled by the move alone, with the finger still down. The release that follows must not
    // discard it.
    EXPECT_FALSE(level->toppingDragging());
    EXPECT_TRUE(level->sceneLocked());
    EXPECT_EQ(lastAnim("HandPointerBg"), "HandEmpty2");
    up(centreOf("CakeDecoBg/applyitem2"));
    step(PickCarrier::kSettleSec);
    EXPECT_FALSE(level->sceneLocked());
    EXPECT_TRUE(node("CakeDecoBg/applyitem2")->isVisible());
    EXPECT_EQ(picture("CakeDecoBg/applyitem2"), "CakeDeco/Applieditem3/1.png");
    EXPECT_FALSE(node("CakeDecoBg/itemMove")->isVisible());
    EXPECT_FALSE(node("CakeDecoBg/applyitem0")->isVisible());
    EXPECT_FALSE(node("CakeDecoBg/applyitem1")->isVisible());

    // Another band takes the same place.
    tap("CakeDecoBg/btn2");
    down(centreOf("slot1"));
    stepFrames(1);
    move(centreOf("CakeDecoBg/applyitem2"));
    stepFrames(1);
    up(centreOf("CakeDecoBg/applyitem2"));
    step(PickCarrier::kSettleSec + 0.1);
    EXPECT_EQ(picture("CakeDecoBg/applyitem2"), "CakeDeco/Applieditem3/2.png");
    EXPECT_FALSE(node("CakeDecoBg/applyitem0")->isVisible());
}

TEST_F(BreakfastTest, AReleasedToppingIsDiscarded) {
    reachDecoration();
    tap("CakeDecoBg/btn0");
    down(centreOf("slot1"));
    stepFrames(1);
    ASSERT_TRUE(level->toppingDragging());
    move({300, 580});
    stepFrames(1);
    up({300, 580});
    EXPECT_FALSE(level->toppingDragging());
    // Unlike a shelf item, a released topping has no home to glide to, so nothing needs locking.
    EXPECT_FALSE(level->sceneLocked());
    EXPECT_FALSE(node("CakeDecoBg/itemMove")->isVisible());
    EXPECT_EQ(lastAnim("HandPointerBg"), "HandEmpty0");
    step(1.0);
    EXPECT_FALSE(node("CakeDecoBg/applyitem0")->isVisible());
    // The grid stays closed: the child opens it again for another pick.
    EXPECT_FALSE(level->picker().gridOpen);
    EXPECT_FALSE(node("CakeDecoBg/grid")->isVisible());
}

TEST_F(BreakfastTest, APhotoHidesTheOpenGridAndItsItemsWithIt) {
    reachDecoration();
    tap("CakeDecoBg/btn1");
    ASSERT_TRUE(level->picker().gridOpen);
    tapNode(level->frame().camera());
    EXPECT_EQ(events("effect", "file", "sounds/camera.mp3").size(), 1u);
    EXPECT_FALSE(node("CakeDecoBg/grid")->isVisible());
    EXPECT_TRUE(level->picker().gridOpen);
    // The items keep their own flags, but inside a hidden panel the child sees none of them.
    down(centreOf("slot1"));
    stepFrames(1);
    EXPECT_FALSE(level->toppingDragging());
    up(centreOf("slot1"));
    // The photo is modal: a category button beside it does not open the picker.
    renderFrame();
    step(1.0);
    tap("CakeDecoBg/btn1");
    EXPECT_FALSE(node("CakeDecoBg/grid")->isVisible());
    // Once the cross has closed the photo, a category button opens the panel again.
    tap("frame/cross");
    tap("CakeDecoBg/btn1");
    EXPECT_TRUE(node("CakeDecoBg/grid")->isVisible());
}

// Next pressed just after a machine starts: the kitchen is being left, so the
// machine's looping sound never starts, and nothing of the kitchen plays on in the venue.
struct MachineCase {
    const char* name;
    int stationsBefore;  // 0 the oven (after the batter), 1 the knife (after baking), 2 the stove (after the cream)
    const char* button;
    const char* sound;
};
constexpr MachineCase kMachines[] = {
    {"oven", 0, "CakeBg/item5", "sounds/grander.mp3"},
    {"knife", 1, "CuttingBg/Knief", "sounds/knife.mp3"},
    {"stove", 2, "creamBg/item3", "sounds/stove-1.mp3"},
};

void PrintTo(const MachineCase& c, std::ostream* os) { *os << c.name; }

class NextAfterAMachine : public BreakfastTest, public ::testing::WithParamInterface<MachineCase> {};

TEST_P(NextAfterAMachine, LeavesNoKitchenSoundPlayingInTheVenue) {
    const MachineCase& c = GetParam();
    playShelf();
    playBatter();
    if (c.stationsBefore >= 1) bake();
    if (c.stationsBefore >= 2) {
        cutTwice();
        playCream();
    }
    tap(c.button);
    clearEvents();
    step(0.2);  // the stove's sound is due a third of a second after the tap, the others' later
    tapNode(level->frame().next());
    step(1.5);
    ASSERT_EQ(screen(), "GamePlaySceneDecoration");
    EXPECT_TRUE(events("effect", "file", c.sound).empty()) << c.sound << " started on the kitchen being left";
    EXPECT_EQ(effectsSounding(/*loopsOnly=*/true), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Machines, NextAfterAMachine, ::testing::ValuesIn(kMachines),
                         [](const auto& info) { return std::string(info.param.name); });

// A praise line due just after next is pressed never plays: the kitchen is being left.
TEST_F(BreakfastTest, NextJustBeforeAPraiseLineSilencesIt) {
    dropOn("CabinBg/item0", "CabinBg/dummy0");
    step(timing::kShelf.pourSec + timing::kShelf.voiceAfter - 0.3);
    clearEvents();
    tapNode(level->frame().next());
    step(1.5);
    ASSERT_EQ(screen(), "GamePlaySceneDecoration");
    for (const auto& e : events("effect"))
        EXPECT_EQ(e.get("file").find("sounds/CakeApplyExp/"), std::string::npos) << e.get("file") << " at " << e.t;
}

}  // namespace
