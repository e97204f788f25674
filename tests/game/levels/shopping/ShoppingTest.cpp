// Level 1, the tailor shop, played through the harness the way a child would.
#include <algorithm>

#include "engine/director/Director.h"
#include "engine/layout/Timeline.h"
#include "engine/pictures/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "levels/shopping/GamePlaySceneShopping.h"
#include "levels/shopping/ShoppingTimings.h"
#include "menus/LevelUp.h"
#include "support/Harness.h"

namespace {

using engine::Vec2;

using shopping::timing::kCardOfferedSec;
using shopping::timing::kEntranceSec;  // until the tape is armed
using shopping::timing::kNextOfferedSec;
using shopping::timing::kShoesOfferedSec;
// Plays the tailor's shop from the entrance to the level-complete popup, with each test checking
// one stretch of the story. The fixture's helpers replay the phases in order: measure(),
// strokes(), sewWashIron(), chooseColour(), then putOnTable() for each accessory; toCard() runs
// them all. The helpers end by stepping past the level's own delays, so that the next tool is
// armed when the next helper takes it; called out of order, they would reach for tools that are
// not armed. The checks read the event log, the nodes by name and the level's armed and dragging
// flags.
constexpr Vec2 kClothRest{594.39f, 173};
// An accessory's own sprite returns here after a failed drop and is hidden, while the copy in the
// tailor's hand shows again.
constexpr Vec2 kLooseRest{803, 374};

class ShoppingTest : public harness::GameTest {
protected:
    GamePlaySceneShopping* level = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        runScene(GamePlaySceneShopping::createScene());
        level = dynamic_cast<GamePlaySceneShopping*>(scene()->children()[0].get());
        ASSERT_NE(level, nullptr);
    }

    Vec2 at(const std::string& path) const { return centreOf(path); }
    engine::Node* hand() const { return node("hintHand"); }
    std::size_t count(const std::string& ev, const std::string& key, const std::string& value) const {
        return events(ev, key, value).size();
    }

    // ---- the story up to a phase ----
    void measure() {
        step(kEntranceSec + 0.2);
        for (int i = 0; i < 3; ++i) {
            drag(at("tape"), at("dummyGirl"), 20);
            step(shopping::timing::kMeasureSec + 0.2);
        }
        step(3 * shopping::timing::kMeasuredBeatSec);  // measuring done, the shirt cloth comes, the chalk glows
    }
    void strokes() {
        const char* tools[] = {"chalk", "chalk", "scissor", "scissor", "chalk", "chalk", "scissor", "scissor"};
        // The animations that bring the next thing in after a stroke (the scissors, the next cloth, the machine).
        const int broughtIn[] = {0, 1, 0, 2, 0, 1, 0, 2};
        for (int s = 0; s < 8; ++s) {
            tap(at(tools[s]));
            // A stroke is followed by one beat, plus one for each animation that brings something
            // in: two beats after the second stroke, three after the fourth, when the shirt's
            // cutting ends and the next cloth comes. The 0.17 s on top is slack.
            step(shopping::timing::kStrokeSec + (1 + broughtIn[s]) * shopping::timing::kStrokeBeatSec + 0.17);
        }
    }
    // Holds the tool over its area for `moves` moves (a move at the same spot counts too).
    void rub(const std::string& tool, const std::string& area, int moves) {
        Vec2 target = at(area);
        down(at(tool));
        for (int i = 0; i < moves; ++i) {
            stepFrames(1);
            move(target + Vec2(static_cast<float>(i % 2), 0));
        }
    }
    void work(const std::string& tool, const std::string& area, double after) {
        // The bar gains 0.004 a move (0.4 after 100), so it is full at about 250; 270 finishes the
        // job with some moves to spare.
        rub(tool, area, 270);
        stepFrames(1);
        up(at(area));
        step(after);
    }
    void sewWashIron() {
        // The cloth is armed by the tap on the machine; without it the first rub would have
        // nothing to take. After that, each finished job and its wait bring the next tool.
        tap(at("machine"));
        stepFrames(2);
        work("clothStitch3", "dummyMachine", 2.5);
        work("shower", "dummyShower", 1.0);
        work("iron", "dummyShower", 1.5);
    }
    void chooseColour() {
        tap(at("hCloth2"));
        // The tick stays unarmed until the colour has flown to the cloth, which takes less than
        // this half second.
        step(0.5);
        tap(at("tickBtn"));
        step(kShoesOfferedSec + 0.17);
    }
    void putOnTable(const std::string& item, double after) {
        drag(at("leftHandBone/" + item), at("dummyTable"), 30);
        step(after);
    }
    void toCard() {
        measure();
        strokes();
        sewWashIron();
        chooseColour();
        putOnTable("shoes", kNextOfferedSec + 0.2);
        putOnTable("earRings", kNextOfferedSec + 0.2);
        putOnTable("neckLace", kCardOfferedSec + 0.2);
    }
};

TEST_F(ShoppingTest, TheEntranceAnswersOnlyWithTheTrailThenArmsTheTape) {
    step(10);
    clearEvents();
    down(at("tape"));
    EXPECT_TRUE(events("effect", "file", "sounds/selection.mp3").empty());
    EXPECT_TRUE(level->frame().trail()->isActive());
    EXPECT_EQ(level->frame().trail()->position(), at("tape"));
    up(at("tape"));
    // Stops about 0.2 s short of the arming; the next 0.3 s crosses it, so the tape must be armed
    // inside that narrow window and not merely some time later.
    step(kEntranceSec - 10 - 0.2);
    EXPECT_FALSE(level->tapeArmed(0));
    step(0.3);
    EXPECT_TRUE(level->tapeArmed(0));
    EXPECT_GT(node("tape")->numberOfRunningActions(), 0) << "the tape pulses";
}

TEST_F(ShoppingTest, WithTheGateClosedTouchesStillWork) {
    step(kEntranceSec + 0.2);
    // Another screen left the gate shut: this level does not obey it.
    engine::SettingsStore::instance().setBool("touchState", false);
    down(at("tape"));
    EXPECT_TRUE(level->tapeDragging(0));
}

TEST_F(ShoppingTest, ATapeReleasedEarlyGoesHomeAndADropShowsTheMeasurement) {
    step(kEntranceSec + 0.2);
    const Vec2 home = node("tape")->position();
    // Let go halfway: back home in 0.2 s, pulsing again 0.2 s after the release.
    down(at("tape"));
    EXPECT_TRUE(hand()->isVisible()) << "the hint hand points at the girl";
    stepFrames(1);
    move({400, 250});
    stepFrames(1);
    up({400, 250});
    EXPECT_FALSE(setting("touchState", true));
    EXPECT_FALSE(hand()->isVisible());
    step(0.2);
    EXPECT_EQ(node("tape")->position(), home);
    step(0.05);
    EXPECT_TRUE(setting("touchState", false));
    EXPECT_TRUE(level->tapeArmed(0));

    clearEvents();
    drag(at("tape"), at("dummyGirl"), 20);
    EXPECT_EQ(count("anim", "name", "measure1"), 1u);
    EXPECT_EQ(count("effect", "file", "sounds/shopping/measurement-done.mp3"), 1u);
    EXPECT_FALSE(level->tapeArmed(0));
    EXPECT_FALSE(level->tapeDragging(0)) << "the release after a drop has nothing to send back";
    tap(at("dummyGirl"));
    // The two waits bracket the measurement: still unarmed at about 1.2 s, armed by about 1.8 s.
    step(1.2);
    EXPECT_FALSE(level->tapeArmed(1)) << "nothing to take during the measurement";
    step(0.6);
    ASSERT_TRUE(level->tapeArmed(1));
    EXPECT_EQ(node("tape")->position(), Vec2(485, 337));

    // The second tape, let go, goes back to where measuring started, not to (485, 337).
    down(at("tape"));
    up(at("tape"));
    step(0.5);
    EXPECT_EQ(node("tape")->position(), home);
}

TEST_F(ShoppingTest, AStrokeIsIgnoredWhileAnotherToolIsArmed) {
    measure();
    ASSERT_TRUE(level->chalkArmed(0));
    clearEvents();
    tap(at("scissor"));
    EXPECT_TRUE(events("effect", "file", "sounds/selection.mp3").empty());

    tap(at("chalk"));
    EXPECT_EQ(count("anim", "name", "chalkMove1"), 1u);
    EXPECT_FALSE(level->chalkArmed(0));
    step(1.0);
    tap(at("chalk"));
    EXPECT_EQ(count("anim", "name", "chalkMove1"), 1u) << "a second tap during the stroke does nothing";
    EXPECT_FALSE(events("effect", "file", "sounds/shopping/chalk.mp3").empty());
    // One second of the stroke has already passed, so this steps the rest of it and a little more;
    // the stop has to be logged before the beat that arms the second chalk.
    step(shopping::timing::kStrokeSec - 1.0 + 0.07);
    EXPECT_FALSE(events("effects-stop-all").empty()) << "the chalk sound ends with the stroke";
    step(shopping::timing::kStrokeBeatSec);
    EXPECT_TRUE(level->chalkArmed(1));
    EXPECT_FALSE(level->scissorArmed(0));
}

TEST_F(ShoppingTest, TheStrokesEndWithTheMachineArmedAndTheHintOnIt) {
    measure();
    strokes();
    EXPECT_TRUE(level->machineArmed());
    EXPECT_TRUE(hand()->isVisible());
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(level->chalkArmed(k) || level->scissorArmed(k));
}

TEST_F(ShoppingTest, AWorkDragKeepsItsProgressAcrossARelease) {
    measure();
    strokes();
    clearEvents();
    tap(at("machine"));
    stepFrames(2);
    EXPECT_EQ(count("effect", "file", "sounds/shopping/machine.mp3"), 1u);
    EXPECT_TRUE(level->stitchArmed());
    engine::Node* bar1 = node("bar1");
    engine::Node* stitch = node("stitch");
    const int startOpacity = stitch->opacity();

    rub("clothStitch3", "dummyMachine", 100);
    EXPECT_NEAR(bar1->scaleX(), 0.4f, 0.01f);
    EXPECT_EQ(stitch->opacity(), startOpacity + 100);
    EXPECT_TRUE(node("bar")->isVisible());
    EXPECT_EQ(count("effect", "file", "sounds/shopping/clothMove.mp3"), 1u) << "once, however many moves";
    // Off the area the bar stops filling, and the work sound plays on.
    move({594, 60});
    const float before = bar1->scaleX();
    stepFrames(1);
    move({590, 60});
    EXPECT_FLOAT_EQ(bar1->scaleX(), before);
    EXPECT_TRUE(level->workSoundOn());

    clearEvents();
    up({590, 60});
    EXPECT_FALSE(events("effects-stop-all").empty()) << "the machine's sound ends for good";
    step(0.45);
    EXPECT_EQ(node("clothStitch3")->position(), kClothRest);
    EXPECT_TRUE(level->stitchArmed());
    EXPECT_FLOAT_EQ(bar1->scaleX(), before);

    clearEvents();
    // 100 and 140 moves make 240, which is 0.96 of the bar, so the cloth is still armed; the 20
    // that follow pass the 250 needed, and the few beyond it change nothing.
    rub("clothStitch3", "dummyMachine", 140);
    EXPECT_EQ(count("effect", "file", "sounds/shopping/clothMove.mp3"), 1u) << "the work sound starts again";
    EXPECT_TRUE(level->stitchArmed()) << "not full after 240 moves in all";
    rub("clothStitch3", "dummyMachine", 20);
    EXPECT_FALSE(level->stitchArmed());
    EXPECT_EQ(stitch->opacity(), 255);
    EXPECT_FLOAT_EQ(bar1->scaleX(), 0.0f);
    EXPECT_FALSE(node("bar")->isVisible());
    EXPECT_EQ(count("frame", "frame", "2410"), 1u) << "the machine stops with its needle up";
    up(at("dummyMachine"));
    step(2.3);
    EXPECT_TRUE(level->showerArmed());
}

// One row for each job: the tool, the area it is held over, and the node whose opacity shows the
// progress. stepPerMove is the change in that opacity for each move over the area. endOpacity is
// its value once the job is done, which need not be where the fading was heading: the shower's
// goes down by 1 a move and is then put back to 255.
struct WorkCase {
    const char* tool;
    const char* area;
    const char* fading;
    int stepPerMove;
    int endOpacity;
};

TEST_F(ShoppingTest, EachWorkDragFillsTheBarAndLeavesItsPictureDone) {
    measure();
    strokes();
    tap(at("machine"));
    stepFrames(2);
    // Sewing brings the stitch in; washing fades the dust (and ends opaque again), ironing the creases.
    const WorkCase cases[] = {
        {"clothStitch3", "dummyMachine", "stitch", +1, 255},
        {"shower", "dummyShower", "dummyShower", -1, 255},
        {"iron", "dummyShower", "silvit", -1, 0},
    };
    // The rows follow the story, since finishing one job is what arms the next tool; a row cannot
    // be moved or run alone.
    for (const WorkCase& c : cases) {
        SCOPED_TRACE(c.tool);
        engine::Node* fading = node(c.fading);
        const int start = fading->opacity();
        // Sampled at 150 moves, short of the 250 or so that end the job, so the opacity still
        // shows the plain count; 110 more make 260 and finish it.
        rub(c.tool, c.area, 150);
        EXPECT_EQ(fading->opacity(), start + 150 * c.stepPerMove);
        rub(c.tool, c.area, 110);
        up(at(c.area));
        EXPECT_EQ(fading->opacity(), c.endOpacity);
        step(2.5);
    }
    EXPECT_EQ(count("anim", "name", "colorGridCome"), 1u);
    EXPECT_FALSE(node("shower")->isVisible());
    EXPECT_FALSE(node("iron")->isVisible());
}

TEST_F(ShoppingTest, ASwatchColoursTheClothAndOnlyThenTheTickConfirms) {
    measure();
    strokes();
    sewWashIron();
    auto* cloth = dynamic_cast<engine::Sprite*>(node("clothHead"));
    tap(at("tickBtn"));
    EXPECT_FALSE(level->tickArmed());

    tap(at("hCloth3"));
    // At 0.2 s the colour is still on its way; 0.4 s later it has arrived and the tick is armed.
    step(0.2);
    tap(at("tickBtn"));
    EXPECT_TRUE(events("anim", "name", "gridGo").empty()) << "the tick waits for the flight";
    step(0.4);
    EXPECT_TRUE(level->tickArmed());
    EXPECT_TRUE(cloth->isVisible());
    // A second colour replaces the first.
    tap(at("hCloth5"));
    // A new colour withdraws the tick until its own flight has ended, so the choice cannot be
    // confirmed while the cloth still has the old one.
    EXPECT_FALSE(level->tickArmed());
    step(0.6);
    EXPECT_EQ(cloth->texture(), engine::Director::instance().textureCache().get("clothHead/5.png").get());

    tap(at("tickBtn"));
    tap(at("tickBtn"));
    EXPECT_EQ(count("anim", "name", "gridGo"), 1u) << "pressed twice, confirmed once";
    EXPECT_FLOAT_EQ(node("tickBtn")->scale(), 0.0f);
    step(kShoesOfferedSec + 0.17);
    EXPECT_TRUE(level->shoesArmed());
}

TEST_F(ShoppingTest, AnAccessoryLetGoOffTheTableGoesBackToTheTailorsHand) {
    measure();
    strokes();
    sewWashIron();
    tap(at("hCloth1"));
    step(0.5);
    tap(at("tickBtn"));
    // Twelve seconds fall before kShoesOfferedSec, with the shoes already in his hand; the later
    // wait subtracts the same 12 to arrive just after the offer.
    step(12);
    // He already shows the shoes, but they are not handed over yet.
    engine::Node* loose = node("shopping.csb/shoes");
    engine::Node* held = node("leftHandBone/shoes");
    tap(at("leftHandBone/shoes"));
    EXPECT_FALSE(loose->isVisible());
    step(kShoesOfferedSec - 12 + 0.17);
    ASSERT_TRUE(level->shoesArmed());

    down(at("leftHandBone/shoes"));
    EXPECT_TRUE(loose->isVisible());
    EXPECT_FALSE(held->isVisible());
    EXPECT_EQ(hand()->position(), Vec2(563, 342));
    stepFrames(1);
    move({700, 150});
    stepFrames(1);
    up({700, 150});
    step(0.45);
    EXPECT_EQ(loose->position(), kLooseRest);
    EXPECT_FALSE(loose->isVisible());
    EXPECT_TRUE(held->isVisible());
    EXPECT_TRUE(hand()->isVisible());
    EXPECT_LE(hand()->position().distance(Vec2(845, 438)), 11.0f) << "swaying at the tailor's hand";
    EXPECT_TRUE(level->shoesArmed());

    clearEvents();
    putOnTable("shoes", 1.0);
    EXPECT_EQ(count("anim", "name", "shoesMove"), 1u);
    EXPECT_FALSE(level->shoesArmed());
}

TEST_F(ShoppingTest, TheMachineWaitsForTheCardAndThePopupOpensOnce) {
    toCard();
    ASSERT_TRUE(level->cardArmed());
    tap(at("dummyAtm"));
    EXPECT_TRUE(events("anim", "name", "moneyOut").empty()) << "no card in the machine yet";

    drag(at("card"), at("dummyAtm"), 30);
    EXPECT_EQ(count("anim", "name", "cardMove"), 1u);
    step(shopping::timing::kCardReadSec + shopping::timing::kAtmOfferSec + 0.1);
    ASSERT_TRUE(level->atmArmed());
    clearEvents();
    // The second tap comes right after the first, so the counts below show that the machine
    // disarms at once and not when the money is out.
    tap(at("dummyAtm"));
    tap(at("dummyAtm"));
    EXPECT_EQ(count("anim", "name", "moneyOut"), 1u);
    EXPECT_EQ(count("effect", "file", "sounds/shopping/receipt.mp3"), 1u);
    step(shopping::timing::kReceiptSec + 0.07);
    EXPECT_TRUE(node("leftHandBone/money")->isVisible());
    EXPECT_FALSE(events("effects-stop-all").empty()) << "the receipt sound stops";
    step(1.1);
    int popups = 0;
    for (const auto& child : level->children())
        if (auto* popup = dynamic_cast<LevelUp*>(child.get())) {
            ++popups;
            EXPECT_EQ(popup->levelNumber(), 1);
        }
    EXPECT_EQ(popups, 1);
    EXPECT_FLOAT_EQ(level->frame().home()->scale(), 0.0f);
    EXPECT_FLOAT_EQ(level->frame().next()->scale(), 0.0f);
    step(2);
    EXPECT_EQ(count("anim", "name", "ToyRewardGiven"), 1u);
}

TEST_F(ShoppingTest, HomeLeavesAtAnyTimeAndCutsTheEntranceSound) {
    step(2);
    clearEvents();
    down(at("frameHome"));
    EXPECT_EQ(timeline({"effects-stop-all", "effect"}),
              (std::vector<std::string>{"effects-stop-all", "effect:sounds/selection.mp3"}));
    step(0.6);
    EXPECT_EQ(screen(), "MainMenu");
}

// Once washed the cloth stays clean, through the cheer and on.
TEST_F(ShoppingTest, TheWashedClothStaysClean) {
    measure();
    strokes();
    tap(at("machine"));
    stepFrames(2);
    work("clothStitch3", "dummyMachine", 2.5);
    // The dust is a node under the shower's area, whose opacity is put back to 255 after the
    // washing; so the dust must be hidden in its own right, or it would show again with its
    // parent.
    engine::Node* dirt = node("dummyShower/dust");
    ASSERT_NE(dirt, nullptr);
    rub("shower", "dummyShower", 270);
    stepFrames(1);
    up(at("dummyShower"));
    ASSERT_FALSE(level->showerArmed()) << "washed";
    // Frame 0 is tested before any time passes, so even a single frame with the dust back would be
    // caught; 45 frames are a second and a half.
    for (int f = 0; f < 45; ++f) {
        EXPECT_FALSE(engine::isShown(dirt)) << "frame " << f << " after the washing";
        stepFrames(1);
    }
}

// One hand-over per tick: the swatches sliding away answer no more.
TEST_F(ShoppingTest, OneTickOneHandOver) {
    measure();
    strokes();
    sewWashIron();
    tap(at("hCloth2"));
    step(0.5);
    // Kept before the button shrinks away, so that the later tap hits the same spot.
    const Vec2 tick = at("tickBtn");
    tap(tick);
    clearEvents();
    step(0.2);
    tap(at("hCloth3"));  // the grid is still sliding away
    EXPECT_TRUE(events("effect", "file", "sounds/selection.mp3").empty());
    // 0.2 and 0.6 s together are longer than a colour's flight, so a swatch that had answered
    // would have armed the tick by now.
    step(0.6);
    EXPECT_FALSE(level->tickArmed());
    tap(tick);
    step(20);
    EXPECT_EQ(count("anim", "name", "shoesAni1"), 1u);
    EXPECT_EQ(count("effect", "file", "sounds/popUp/1.mp3"), 1u);
}

// The hint hand over 3 s: where it went, as the box its middle swept.
struct HandSweep {
    // The limits start inverted, so the first point added sets all four; before that, reaches() is
    // false for every point on the screen.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    void add(Vec2 p) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // This tests the swept box with 2 units of slack, not the path itself: a point inside the box
    // counts even if the hand never crossed it.
    bool reaches(Vec2 p) const { return p.x >= minX - 2 && p.x <= maxX + 2 && p.y >= minY - 2 && p.y <= maxY + 2; }
};

TEST_F(ShoppingTest, TheHintHandShowsTheDragOfTheShoesAndTheRubOfTheSewing) {
    measure();
    strokes();
    tap(at("machine"));
    stepFrames(2);
    HandSweep sewing;
    for (int f = 0; f < 90; ++f, stepFrames(1)) sewing.add(hand()->position());
    EXPECT_TRUE(hand()->isVisible());
    EXPECT_TRUE(sewing.reaches({650, 213})) << "from the cloth";
    // The rub at the machine swings 30 to either side of x = 536, so the box must cover both ends,
    // 506 and 566, at the machine's height.
    EXPECT_TRUE(sewing.reaches({536 - 30, 435}) && sewing.reaches({536 + 30, 435})) << "to and fro at the machine";

    work("clothStitch3", "dummyMachine", 2.5);
    work("shower", "dummyShower", 1.0);
    work("iron", "dummyShower", 1.5);
    chooseColour();
    ASSERT_TRUE(level->shoesArmed());
    HandSweep shoes;
    for (int f = 0; f < 90; ++f, stepFrames(1)) shoes.add(hand()->position());
    EXPECT_TRUE(shoes.reaches({845, 438}) && shoes.reaches({563, 342})) << "from his hand to the cushion";
}

}  // namespace
