// Every timing the levels name, against the figure the story gives for it:
// the left column is the level's constant, the right the story's seconds,
// written here as the story writes them (a wait, or the waits that add up to
// a moment). A timing that drifts from the story fails its row; so does a
// plan's named wait, which the autoplay and the tests step by.
#include <gtest/gtest.h>

#include <string>

#include "levels/Levels.h"
#include "levels/Timings.h"
#include "levels/breakfast/BreakfastTimings.h"
#include "levels/decoration/DecorationTimings.h"
#include "levels/kit/KitTimings.h"
#include "levels/kit/LevelScene.h"
#include "levels/kit/PickCarrier.h"
#include "levels/makeup/MakeUpTimings.h"
#include "levels/shopping/ShoppingTimings.h"
#include "levels/wedding/WeddingTimings.h"

namespace {

// One comparison of kRows. The rows are filled by position with braces, so the order of the fields
// matters: the level's figure comes before the story's. Swapping the two would leave the result
// unchanged, since only the distance between them is tested, but the failure text would then show
// each number under the other's heading.
struct Row {
    // Printed when the row fails and used for nothing else, so it can be reworded freely. It is
    // not the dotted name that levels::timing looks up; those stand in kPlanWaits.
    const char* name;
    // Read from the level's own constant, or worked out from several of them, as where the wedding
    // row adds kBite.total() and kRingComes.total(). It must never be typed in as a number, or the
    // row would no longer follow the level.
    double level;
    // Written out in plain seconds and never through a level's constant, since a figure taken from
    // the level would be compared with itself and could not fail. kStoryHandOver keeps to this as
    // well: four waits of 1.66666, four of 1 and two of 3.333 make 17.33264.
    double story;
};

// The waits of a hand-over dialogue: he turns, holds it out, she talks in two bubbles.
constexpr double kStoryHandOver = 1.66666 + 1.66666 + 1.66666 + 1 + 3.333 + 1 + 1.66666 + 1 + 3.333 + 1;

namespace s = shopping::timing;
namespace b = breakfast::timing;
namespace d = decoration::timing;
namespace m = makeup::timing;
namespace w = wedding::timing;

// Some rows check a single wait, others a moment built from several, so a sum put together wrongly
// fails even when its parts are right. The whole entrance, for instance, comes to 32.63196 s, of
// which the hand-over is 17.33264. The digits count as typed: the receipt's 3.3333 and the talk's
// 3.333 are different figures here, and 5.0 / 3 would not pass for 1.66666. The tests walk only
// the rows that are listed, so a new constant needs a row added by hand.
const Row kRows[] = {
    // The tailor shop.
    {"shopping: a line of talk", s::kTalkSec, 3.333},
    {"shopping: a turn", s::kTurnSec, 1.66666},
    {"shopping: a bubble", s::kBubbleSec, 1},
    {"shopping: held out, until his second animation", s::kHeldOutSec, 1.66666 + 1 + 3.333 + 1},
    {"shopping: a hand-over", s::kHandOverSec, kStoryHandOver},
    {"shopping: the grid goes", s::kGridGoesSec, 1},
    {"shopping: the cheer after it", s::kCheerSec, 1},
    {"shopping: the tick to the shoes offered", s::kShoesOfferedSec, 1 + 1 + kStoryHandOver},
    {"shopping: on the table", s::kOnTableSec, 1},
    {"shopping: after the table", s::kAfterTableSec, 0.7},
    {"shopping: a drop to the next item offered", s::kNextOfferedSec, 1 + 0.7 + kStoryHandOver},
    {"shopping: the card machine comes", s::kAtmComesSec, 1},
    {"shopping: the card comes", s::kCardComesSec, 1},
    {"shopping: the necklace to the card", s::kCardOfferedSec, 1 + 0.7 + 1 + 3.333 + 1 + 1 + 1},
    {"shopping: the girl comes in", s::kGirlInSec, 0.5},
    {"shopping: she speaks", s::kGirlSpeaksSec, 1},
    {"shopping: he measures", s::kMeasuringSec, 2.5},
    {"shopping: the tape offered", s::kTapeOfferedSec, 1.3},
    {"shopping: the whole entrance",
     s::kEntranceSec,
     0.5 + 1 + 3.333 + 3.333 + kStoryHandOver + 1.66666 + 1.66666 + 2.5 + 1.3},
    {"shopping: a measurement", s::kMeasureSec, 2},
    {"shopping: after the last measurement", s::kMeasuredBeatSec, 1},
    {"shopping: a stroke", s::kStrokeSec, 3.333},
    {"shopping: a stroke's beat", s::kStrokeBeatSec, 1},
    {"shopping: the card read", s::kCardReadSec, 2},
    {"shopping: the machine offered", s::kAtmOfferSec, 0.7},
    {"shopping: the receipt", s::kReceiptSec, 3.3333},
    {"shopping: a let-go thing glides home", s::kHomeSec, 0.2},
    {"shopping: and rests", s::kRestSec, 0.2},

    // The kitchen.
    {"breakfast: the door opens", b::kDoorOpensSec, 1},
    {"breakfast: the sugar offered", b::kFirstOfferSec, 1 + 1.5},
    {"breakfast: shelf, pour begins", b::kShelf.pourAfter, 0},
    {"breakfast: shelf, reward", b::kShelf.pourSec, 1},
    {"breakfast: shelf, voice", b::kShelf.voiceAfter, 2},
    {"breakfast: shelf, next", b::kShelf.nextAfter, 0.5},
    {"breakfast: the batter panel offers its sugar", b::kBatterOfferedSec, 1},
    {"breakfast: sugar, pour begins", b::kBatter[0].pourAfter, 0.5},
    {"breakfast: sugar, pour", b::kBatter[0].pourSec, 3.5},
    {"breakfast: sugar, voice", b::kBatter[0].voiceAfter, 2},
    {"breakfast: sugar, next", b::kBatter[0].nextAfter, 0.5},
    {"breakfast: flour, pour begins", b::kBatter[1].pourAfter, 0.5},
    {"breakfast: flour, pour", b::kBatter[1].pourSec, 3},
    {"breakfast: flour, voice", b::kBatter[1].voiceAfter, 2},
    {"breakfast: flour, next", b::kBatter[1].nextAfter, 0.5},
    {"breakfast: milk, pour begins", b::kBatter[2].pourAfter, 0.5},
    {"breakfast: milk, pour", b::kBatter[2].pourSec, 3},
    {"breakfast: milk, voice", b::kBatter[2].voiceAfter, 2},
    {"breakfast: milk, next", b::kBatter[2].nextAfter, 0.5},
    {"breakfast: mixer, pour begins", b::kBatter[3].pourAfter, 0.5},
    {"breakfast: mixer, pour", b::kBatter[3].pourSec, 3.5},
    {"breakfast: mixer, voice", b::kBatter[3].voiceAfter, 1},
    {"breakfast: mixer, next", b::kBatter[3].nextAfter, 2},
    {"breakfast: tin, drop begins", b::kBatter[4].pourAfter, 0.5},
    {"breakfast: tin, drop", b::kBatter[4].pourSec, 1},
    {"breakfast: tin, voice", b::kBatter[4].voiceAfter, 1},
    {"breakfast: tin, the oven door", b::kBatter[4].nextAfter, 2},
    {"breakfast: the oven offered", b::kOvenDoorSec, 2.5},
    {"breakfast: cream, pour begins", b::kCream[0].pourAfter, 0.5},
    {"breakfast: cream, pour", b::kCream[0].pourSec, 3.5},
    {"breakfast: cream, voice", b::kCream[0].voiceAfter, 2},
    {"breakfast: cream, next", b::kCream[0].nextAfter, 0.5},
    {"breakfast: chocolate, at once", b::kCream[1].pourAfter, 0},
    {"breakfast: chocolate, reward", b::kCream[1].pourSec, 1},
    {"breakfast: chocolate, voice", b::kCream[1].voiceAfter, 2},
    {"breakfast: chocolate, next", b::kCream[1].nextAfter, 0.5},
    {"breakfast: fruit, at once", b::kCream[2].pourAfter, 0},
    {"breakfast: fruit, reward", b::kCream[2].pourSec, 1},
    {"breakfast: fruit, voice", b::kCream[2].voiceAfter, 2},
    {"breakfast: fruit, the stove", b::kCream[2].nextAfter, 0.5},
    {"breakfast: oven, sound", b::kOven.sound, 0.5},
    {"breakfast: oven, bake", b::kOven.bake, 4},
    {"breakfast: oven, reward", b::kOven.reward, 1},
    {"breakfast: oven, praise", b::kOven.praise, 2},
    {"breakfast: oven, panel goes", b::kOven.panelGoes, 1},
    {"breakfast: oven, knife", b::kOven.knife, 2},
    {"breakfast: cut, sound", b::kCut.sound, 0.5},
    {"breakfast: cut, cut", b::kCut.cut, 1.5},
    {"breakfast: cut, praise", b::kCut.praise, 1},
    {"breakfast: cut, goes", b::kCut.goes, 2},
    {"breakfast: cut, next", b::kCut.next, 2},
    {"breakfast: stove, sound", b::kStove.sound, 0.3333},
    {"breakfast: stove, cook", b::kStove.cook, 4.5},
    {"breakfast: stove, reward", b::kStove.reward, 1},
    {"breakfast: stove, praise", b::kStove.praise, 2},
    {"breakfast: stove, paste", b::kStove.paste, 1},
    {"breakfast: stove, drop", b::kStove.drop, 1},
    {"breakfast: stove, filled", b::kStove.filled, 2},
    {"breakfast: stove, praise again", b::kStove.praiseAgain, 2},
    {"breakfast: stove, panel goes", b::kStove.panelGoes, 1},
    {"breakfast: stove, buttons come", b::kStove.buttonsCome, 2},
    {"breakfast: stove, buttons ready", b::kStove.buttonsReady, 1.5},

    // The venue.
    {"decoration: the grid comes in", d::kGridInSec, 1},
    {"decoration: the first step", d::kFirstStepSec, 3},
    {"decoration: the book closed", d::kBookClosedSec, 0.3},
    {"decoration: the page turns", d::kPageTurnSec, 2},
    {"decoration: the page offered", d::kPageOfferSec, 0.5},
    {"decoration: the book opens", d::kBookOpensSec, 1},
    {"decoration: a step after the page", d::kStepAfterPageSec, 1},
    {"decoration: a step after the vases", d::kStepAfterVasesSec, 2},
    {"decoration: a step after the table", d::kStepAfterTableSec, 1.5},
    {"decoration: the first flower", d::kFlowerOfferedSec, 1},
    {"decoration: a flower lands", d::kFlowerLandsSec, 1},
    {"decoration: the vases", d::kVasesSec, 2},
    {"decoration: the stands come", d::kStandsComeSec, 0.5},
    {"decoration: the first stand", d::kStandOfferedSec, 1.5},
    {"decoration: the plate", d::kPlateOfferedSec, 1},
    {"decoration: the splash goes", d::kSplashGoesSec, 0.5},
    {"decoration: the table comes", d::kTableComesSec, 0.3},
    {"decoration: a thing moves in", d::kPlaceMoveSec, 0.4},
    {"decoration: its cheer", d::kPlacedCheerSec, 1},
    {"decoration: what follows", d::kPlacedNextSec, 1},

    // The make-up.
    {"makeup: the things come", m::kItemsComeSec, 0.5},
    {"makeup: the buttons pulse", m::kButtonsPulseSec, 0.5},
    {"makeup: a flight", m::kFlightSec, 0.7},
    {"makeup: the gate after a landing", m::kGateAfterLandingSec, 0.5},
    {"makeup: a tool to its rest", m::kToRestSec, 0.5},
    {"makeup: a tool back", m::kBackToRestSec, 0.25},
    {"makeup: she beams", m::kHappySec, 3.083},

    // The ceremony.
    {"wedding: the buttons come", w::kButtonsComeSec, 1},
    {"wedding: the buttons answer", w::kButtonsReadySec, 1 + 1.5},
    {"wedding: arrival, cheer", w::kArrival.cheer, 1},
    {"wedding: arrival, walk out", w::kArrival.walkOut, 2},
    {"wedding: arrival, gate", w::kArrival.gateOpens, 2},
    {"wedding: arrival, the couple", w::kArrival.coupleSteps, 1.3333},
    {"wedding: arrival, touches again", w::kArrival.unlock, 2},
    {"wedding: arrival, the book", w::kArrival.bookComes, 1},
    {"wedding: arrival, the pen", w::kArrival.penOffered, 2},
    {"wedding: signed, cheer", w::kSigned.cheer, 0.5},
    {"wedding: signed, the pen goes", w::kSigned.pen, 2},
    {"wedding: signed, touches again", w::kSigned.unlock, 1},
    {"wedding: signed, the knife", w::kSigned.knife, 1.5},
    {"wedding: cut, sound", w::kCut.sound, 0.3333},
    {"wedding: cut, hush", w::kCut.hush, 2},
    {"wedding: cut, the couple", w::kCut.couple, 1},
    {"wedding: cut, the piece", w::kCut.piece, 1},
    {"wedding: bite", w::kBite.bite, 0.3333},
    {"wedding: bite, cheer", w::kBite.cheer, 1},
    {"wedding: bite, next", w::kBite.next, 2},
    {"wedding: the ring, touches again", w::kRingComes.unlock, 1},
    {"wedding: the ring offered", w::kRingComes.ring, 1.5},
    {"wedding: the ring after the groom's piece", w::kBite.total() + w::kRingComes.total(),
     0.3333 + 1.0 + 2.0 + 1.0 + 1.5},

    // The kit.
    {"kit: a let-go thing's locked way home", LevelScene::kLockedHomeSec, 0.3},
    {"kit: and the lock", LevelScene::kLockedReturnSec, 0.5},
    {"kit: a picked picture settles", PickCarrier::kSettleSec, 0.5},
};

// What a plan waits for by name, and the story's seconds for it.
const std::pair<const char*, double> kPlanWaits[] = {
    {"shopping.tapeOffered", 1.3},
    {"shopping.measure", 2},
    {"shopping.talk", 3.333},
    {"shopping.turn", 1.66666},
    {"shopping.receipt", 3.3333},
    {"shopping.heldOut", 1.66666 + 1 + 3.333 + 1},
    {"shopping.strokeBeat", 1},
    {"shopping.atmOffered", 2 + 0.7},
    {"breakfast.firstOffer", 1 + 1.5},
    {"breakfast.shelf", 1 + 2 + 0.5},
    {"decoration.firstStep", 3},
    {"decoration.pageOffered", 2 + 0.5},
    {"decoration.bookOpens", 1},
    {"decoration.stepAfterPage", 1},
    {"decoration.stepAfterVases", 2},
    {"decoration.stepAfterTable", 1.5},
    {"decoration.placed", 1 + 1},
    {"picker.settle", 0.5},
    {"makeup.flight", 0.7},
    {"makeup.gateAfterLanding", 0.5},
    {"makeup.happy", 3.083},
    {"wedding.buttonsReady", 1 + 1.5},
};

// Compares plain numbers without running a scene, so a failure here points at a constant and not
// at how a chain is played. The tolerance of 1e-9 absorbs the rounding that comes from adding the
// same waits in another order, yet is far below the last digit written: 1.6667 against 1.66666 is
// off by 0.00004 and fails. EXPECT lets the loop go on, so one run reports every row that has
// drifted.
TEST(Timings, EveryNamedTimingIsTheStorysFigure) {
    for (const Row& row : kRows) EXPECT_NEAR(row.level, row.story, 1e-9) << row.name;
}

// Checks both ways. The first loop goes from the table to the levels and catches a name that was
// dropped or renamed, or whose seconds changed; the last two go from the levels to the table and
// catch a name that was added without a figure. Together they hold the two sets of names equal.
TEST(Timings, EveryPlanWaitIsTheStorysFigure) {
    // Binds each pair in the order the table writes it: the name, then the seconds, already added
    // up. For "shopping.heldOut" the story is 1.66666 + 1 + 3.333 + 1 = 6.99966.
    for (const auto& [name, story] : kPlanWaits) {
        // Looked up by its text, not through the constant, because the link between name and value
        // is what is tested here: a name tied to the wrong constant would still pass every row of
        // kRows.
        const auto seconds = levels::timing(name);
        // An unknown name gives an empty optional, which must not be dereferenced below, hence
        // ASSERT and not EXPECT. It leaves the whole test, so after one unknown name neither the
        // later names nor the check for unlisted ones is run.
        ASSERT_TRUE(seconds) << name << " is no named timing";
        // A named wait may span several constants: "breakfast.shelf" is 1 + 2 + 0.5 = 3.5, the
        // four shelf rows of kRows with their pour beginning at 0.
        EXPECT_NEAR(*seconds, story, 1e-9) << name;
    }
    // And no named wait is left out of the table above.
    auto listed = [](std::string_view name) {
        // With name a string_view, the == below compares the characters. Between two const char*
        // it would compare addresses, and equal names held in different places could count as
        // different.
        for (const auto& row : kPlanWaits)
            if (row.first == name) return true;
        // Reached only once no row has matched; the caller's EXPECT_TRUE then prints the name that
        // lacks a figure.
        return false;
    };
    // The kit's timings are walked on their own, as they stand in a list apart from the level
    // entries.
    for (const NamedTiming& t : kKitTimings) EXPECT_TRUE(listed(t.name)) << t.name;
    // A level without named timings adds nothing here. Only membership is tested, so a name given
    // twice would pass; LevelsTest checks for that, and also that the list of levels is not empty,
    // without which this loop would prove nothing.
    for (const LevelEntry* level : levels::all())
        for (const NamedTiming& t : level->timings) EXPECT_TRUE(listed(t.name)) << t.name;
}

}  // namespace
