// Level 3, decorating the venue: the chain of steps, touches that come too
// early, things let go of, the petals, the four decorations and their keys,
// the done button and the level-complete popup.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/layout/Timeline.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "levels/decoration/DecorationTimings.h"
#include "levels/decoration/GamePlaySceneDecoration.h"
#include "menus/LevelUp.h"
#include "support/Harness.h"

namespace {

using engine::Vec2;
using Level = GamePlaySceneDecoration;
namespace timing = decoration::timing;

// Fixture for one visit of the level. The story helpers below build on each other: book(),
// flowers(), musicStands(), plate() and petals() have to run in that order on a fresh visit, since
// each one ends just after the step button that the next one taps has been armed.
class DecorationTest : public harness::GameTest {
protected:
    // Borrowed from the running scene's child list, so it is replaced with each start(); a copy
    // kept across start() would point at the previous visit.
    Level* level = nullptr;
    // Zero point for the entrance delay, on the harness clock.
    double startedAt = 0;

    // The base sets up first because start() already needs the harness clock and a place to run
    // the scene. Tests that call start() again simply get a second visit.
    void SetUp() override {
        GameTest::SetUp();
        start();
    }
    // A fresh visit of the level.
    void start() {
        auto s = Level::createScene();
        // The cast is unchecked: it relies on createScene() putting the level in as the scene's
        // first child.
        level = static_cast<Level*>(s->children().front().get());
        // Read between building the scene and running it, so delays count from the moment the
        // visit starts.
        startedAt = now();
        runScene(s);
    }

    // Gives "" for a missing node, a node that is no sprite and a sprite without a texture, so a
    // comparison with a picture name fails instead of crashing.
    static std::string picture(const engine::Node* n) {
        auto* s = dynamic_cast<const engine::Sprite*>(n);
        return s && s->texture() ? s->texture()->name() : "";
    }
    bool shown(const std::string& path) const { return node(path)->isVisible(); }
    // Takes an absolute time and does nothing when it has already passed, so it never steps
    // backwards.
    void stepTo(double t) {
        if (t > now()) step(t - now());
    }
    // Picks a thing up and puts it straight onto its place in one move; returns the time of the drop.
    double dropOnto(const std::string& thing, const std::string& place) {
        // The target is measured before the finger goes down, so nothing the pick-up changes can
        // shift it.
        Vec2 to = centreOf(place);
        down(centreOf(thing));
        stepFrames(1);
        // Read before the move, not at the release: the delays checked against it run from the
        // moment the thing reaches its place.
        double t = now();
        move(to);
        stepFrames(1);
        up(to);
        return t;
    }
    // Counts what the event log holds, so after clearEvents() a result of 0 means that no touch
    // since then was accepted.
    int selectionClicks() const { return static_cast<int>(events("effect", "file", "sounds/selection.mp3").size()); }
    // The venue timeline's story so far: animations by name, frame jumps by number.
    std::vector<std::string> venueStory() const {
        // Filtering on the layout file keeps animations of other layouts, such as the girl's
        // breathing, out of the story. Entries stay in the order they were logged.
        std::vector<std::string> out;
        for (const auto& e : events())
            if ((e.ev == "anim" || e.ev == "frame") && e.get("file") == "Level3.csb")
                out.push_back(e.ev == "anim" ? e.get("name") : e.get("frame"));
        return out;
    }

    // A stand or the plate put in place, until what follows it is armed.
    static constexpr double kPlacedSec = timing::kPlaceMoveSec + timing::kPlacedCheerSec + timing::kPlacedNextSec;

    // ---- the story, step by step; each ends once the next task is armed ----
    void book() {
        // The grid comes in after 1 s; the first step button answers after it.
        step(timing::kGridInSec + timing::kFirstStepSec + 0.1);
        tap("gridBtn1");
        // The waits in these helpers add 0.1 s to the sum of the level's delays, so the next tap
        // lands after the arming and not on its edge.
        step(timing::kBookOpensSec + 0.1);
        tap("bookSplash/closeBook");
        // The page turns a little after the book closes.
        step(timing::kBookClosedSec + timing::kPageTurnSec + timing::kPageOfferSec + 0.1);
        tap("page1");
        step(timing::kStepAfterPageSec + 0.1);
    }
    // Needs step button 2 armed. All three flowers go to the same shadow, one after another, since
    // a flower is armed only once the one before it has landed.
    void flowers() {
        tap("gridBtn2");
        step(timing::kFlowerOfferedSec + 0.1);
        for (int b = 1; b <= 3; ++b) {
            dropOnto("flowerBtn" + std::to_string(b), "flowerShadow");
            // Flowers 1 and 2 only have to land. After the third the vases come too, and only then
            // is step button 3 armed, hence the longer last wait.
            step(timing::kFlowerLandsSec + (b < 3 ? 0 : timing::kVasesSec + timing::kStepAfterVasesSec) + 0.1);
        }
    }
    // Both stands share the place mdummy; the second can be picked up only after the full
    // kPlacedSec of the first.
    void musicStands() {
        tap("gridBtn3");
        step(timing::kStandsComeSec + timing::kStandOfferedSec + 0.1);
        dropOnto("music1", "mdummy");
        step(kPlacedSec + 0.1);
        dropOnto("music2", "mdummy");
        step(kPlacedSec + 0.1);
    }
    void plate() {
        tap("gridBtn4");
        step(timing::kPlateOfferedSec + 0.1);
        dropOnto("plateBtn", "plate");
        step(kPlacedSec + 0.1);
    }
    // The eight taps need no waits between them. The timed part starts with the eighth: the splash
    // goes, the table comes and step button 5 is armed.
    void petals() {
        for (int k = 0; k < 8; ++k) tap("petalsBtn");
        step(timing::kSplashGoesSec + timing::kTableComesSec + timing::kStepAfterTableSec + 0.1);
    }
    // Expects a fresh visit, because book() starts by waiting for the entrance.
    void toPicker() {
        book();
        flowers();
        musicStands();
        plate();
        petals();
        tap("gridBtn5");
        // Time for gridOut to bring btn1 to btn4 in; until it has played they rest off the screen
        // and cannot be hit.
        step(1.6);
    }
    // The slots are fixed points in the panel's own coordinates, converted on each call so that
    // they follow the panel wherever it stands. s must be 0, 1 or 2.
    Vec2 slot(int s) const {
        const Vec2 slots[] = {{62.5f, 316}, {62.5f, 222}, {62.5f, 128}};
        return level->picker().panel()->convertToWorldSpace(slots[s]);
    }
    // Opens kind c, turns to the page of design `number` and drags it onto the drop place of kind `onto`.
    void choose(int c, int number, int onto) {
        // Kinds count from 0 but the buttons from 1. The page turning that follows ends only when
        // the wanted page is reached, so `number` must lie on a page the picker has.
        tap("btn" + std::to_string(c + 1));
        while (level->picker().currentPage != number / 3) tap("grid/up");
        // Three designs to a page: design 5 is on page 5 / 3 = 1, in slot 5 % 3 = 2, the last one.
        drag(slot(number % 3), centreOf("rubDum" + std::to_string(onto)), 20);
        // The dropped design still flies to its place; after this second its picture and key can
        // be checked.
        step(1.0);
    }
};

// Plays the whole story link by link and checks each delay from both sides. The links cannot be
// reordered or run alone, since each acts on what the one before it armed.
TEST_F(DecorationTest, EachStepArmsTheNextInTurn) {
    struct Link {
        const char* what;
        std::function<double()> act;  // returns when it acted
        std::function<bool()> armed;  // the next task
        double delaySec;
    };
    // The clock is read before the tap, so any time the tap itself takes counts towards the delay.
    // Only the pointer is captured, which is fine for string literals.
    auto tapAt = [this](const char* path) {
        return [this, path] {
            double t = now();
            tap(path);
            return t;
        };
    };
    // The names are copied into the inner lambda, because it runs long after dropAt has returned
    // and its parameters are gone.
    auto dropAt = [this](std::string thing, std::string place) { return [=, this] { return dropOnto(thing, place); }; };
    // The delays are plain seconds, not timing:: constants: a changed constant shows up here,
    // while the fixture's helpers would just follow it.
    const Link chain[] = {
        {"entrance", [this] { return startedAt; }, [this] { return level->stepButtonArmed(0); }, 4.0},
        {"step button 1", tapAt("gridBtn1"), [this] { return level->closeBookArmed(); }, 1.0},
        {"closed book", tapAt("bookSplash/closeBook"), [this] { return level->pageArmed(); }, 2.8},
        {"page", tapAt("page1"), [this] { return level->stepButtonArmed(1); }, 1.0},
        {"step button 2", tapAt("gridBtn2"), [this] { return level->flowerArmed(0); }, 1.0},
        {"flower 1", dropAt("flowerBtn1", "flowerShadow"), [this] { return level->flowerArmed(1); }, 1.0},
        {"flower 2", dropAt("flowerBtn2", "flowerShadow"), [this] { return level->flowerArmed(2); }, 1.0},
        {"flower 3", dropAt("flowerBtn3", "flowerShadow"), [this] { return level->stepButtonArmed(2); }, 5.0},
        {"step button 3", tapAt("gridBtn3"), [this] { return level->music1Armed(); }, 2.0},
        {"music stand 1", dropAt("music1", "mdummy"), [this] { return level->music2Armed(); }, 2.4},
        {"music stand 2", dropAt("music2", "mdummy"), [this] { return level->stepButtonArmed(3); }, 2.4},
        {"step button 4", tapAt("gridBtn4"), [this] { return level->plateArmed(); }, 1.0},
        {"plate", dropAt("plateBtn", "plate"), [this] { return level->petalArmed(0); }, 2.4},
        {"last petal",
         [this] {
             for (int k = 0; k < 7; ++k) tap("petalsBtn");
             // Only the eighth petal starts the closing step, so the clock is read after the first
             // seven.
             double t = now();
             tap("petalsBtn");
             return t;
         },
         [this] { return level->stepButtonArmed(4); }, 2.3},
    };
    for (const Link& link : chain) {
        SCOPED_TRACE(link.what);
        const double t = link.act();
        // For step button 3, tapped at t with a delay of 2.0, stand 1 must still be unarmed at t +
        // 1.9 and armed at t + 2.1.
        stepTo(t + link.delaySec - 0.1);
        EXPECT_FALSE(link.armed()) << "armed early";
        stepTo(t + link.delaySec + 0.1);
        EXPECT_TRUE(link.armed());
    }
    tap("gridBtn5");
    // Long enough for gridOut to finish and gridBlink to follow it, the last entry expected below.
    step(3.6);
    // The log is not cleared in this test, so the story is compared from the entrance on; an
    // extra, missing or swapped animation or jump fails it.
    EXPECT_EQ(venueStory(), (std::vector<std::string>{
                                "grid1In", "pageTurn", "185", "205", "flower1", "210", "flowerMove1", "flower2",
                                "360", "flowerMove2", "flower3", "470", "flowerMove3", "555", "musicIn", "music1",
                                "680", "musicMove1", "music2", "815", "musicMove2", "900", "plateBlink", "935",
                                "plateMove", "1025", "table", "gridOut", "gridBlink"}));
    // Each placed stand or plate settles with a looping snip that the hush ends 1 s later.
    auto snips = events("effect", "file", "sounds/tool/popUp/scissor.mp3");
    // One for each of the two music stands and one for the plate.
    ASSERT_EQ(snips.size(), 3u);
    for (const auto& snip : snips) {
        EXPECT_EQ(snip.get("loop"), "true");
        bool hushed = false;
        // It is enough that one stop falls within 0.05 s of the moment 1 s after the snip; stops
        // at other times do not matter.
        for (const auto& stop : events("effects-stop-all")) hushed = hushed || std::abs(stop.t - snip.t - 1.0) < 0.05;
        EXPECT_TRUE(hushed) << "snip at " << snip.t;
    }
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(shown("vase" + std::to_string(i))) << "the vases came with the flowers";
    EXPECT_TRUE(shown("table"));
    EXPECT_FALSE(shown("plateSplash"));
}

// Each case gets its own visit, is brought to a point where another task is waiting, and then
// touches the wrong thing.
TEST_F(DecorationTest, TouchesBeforeATaskIsArmedAreHandledButDoNothing) {
    // Nothing is locked: each touch reaches the handler (its log line), yet only armed things react.
    struct Case {
        const char* what;
        std::function<void()> reach;
        std::function<void()> touch;
        std::function<bool()> unchanged;
    };
    // The waits follow the delays of the chain test. In the first case 4.1 s passes the 4.0 s
    // entrance, and 0.3 s after the tap is still inside the 1.0 s before the book can be closed.
    // The camera is touched by coordinates, as a node at scale 0 has no area to aim at.
    const Case cases[] = {
        {"the closed book while step 1 waits", [this] { step(4.1); tap("gridBtn1"); step(0.3); },
         [this] { tap("bookSplash/closeBook"); }, [this] { return !shown("book1") && !level->closeBookArmed(); }},
        {"flower 2 while flower 1 waits", [this] { book(); tap("gridBtn2"); step(1.1); },
         [this] { dropOnto("flowerBtn2", "flowerShadow"); },
         [this] { return level->flowerArmed(0) && !level->flowerArmed(1) && !level->flowerDragging(1); }},
        {"music stand 2 while stand 1 waits", [this] { book(); flowers(); tap("gridBtn3"); step(2.1); },
         [this] { dropOnto("music2", "mdummy"); }, [this] { return level->music1Armed() && !level->music2Armed(); }},
        {"the petals before the plate is down", [this] { book(); flowers(); musicStands(); tap("gridBtn4"); step(1.1); },
         [this] { tap("petalsBtn"); }, [this] { return !shown("plate/petals1") && !level->petalArmed(0); }},
        {"the camera, kept at scale 0", [this] { step(1); }, [this] { tap(Vec2(30, 222)); },
         [this] { return events("capture").empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        c.reach();
        // Reaching the state makes clicks and log lines of its own; cleared here, so the checks
        // see only the early touch.
        clearEvents();
        c.touch();
        step(0.3);
        EXPECT_FALSE(events("log", "text", " __ 1  __ e = 0").empty()) << "the touch reached the handler";
        EXPECT_EQ(selectionClicks(), 0);
        EXPECT_TRUE(c.unchanged());
    }
}

// Picks each thing up, lets go of it away from its place and follows the way back, with the hint's
// restart timed separately from the glide.
TEST_F(DecorationTest, ThingsLetGoOfGoBackAndStayArmed) {
    struct Case {
        const char* what;
        std::function<void()> reach;
        std::string thing;
        Vec2 away;         // not on its place
        double backSec;    // the glide home
        const char* hint;  // its looping hint, played again 0.2 s after the release
        std::function<bool()> armed;
        Vec2 fixedHome;    // the level's return point, if it has one
    };
    const Case cases[] = {
        {"flower 1", [this] { book(); tap("gridBtn2"); step(1.1); }, "flowerBtn1", {300, 520}, 0.2, "flower1",
         [this] { return level->flowerArmed(0); }, {}},
        {"music stand 1", [this] { book(); flowers(); tap("gridBtn3"); step(2.1); }, "music1", {700, 150}, 0.4,
         "music1", [this] { return level->music1Armed(); }, {532, 143}},
        {"the plate", [this] { book(); flowers(); musicStands(); tap("gridBtn4"); step(1.1); }, "plateBtn",
         {300, 250}, 0.4, "plateBlink", [this] { return level->plateArmed(); }, {382, 363}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        c.reach();
        engine::Node* thing = node(c.thing);
        // Where the thing lay before the touch; this is its home when the case gives no return
        // point.
        const Vec2 taken = thing->position();
        down(centreOf(c.thing));
        stepFrames(1);
        move(c.away);
        stepFrames(1);
        EXPECT_LT((thing->position() - c.away).length(), 0.5f) << "it follows the finger";
        // The hint has already looped before the release, so it must be cleared for the count of 1
        // below to mean the restart.
        clearEvents();
        up(c.away);
        step(0.1);
        EXPECT_TRUE(events("anim", "name", c.hint).empty()) << "the hint waits 0.2 s";
        step(0.2);
        EXPECT_EQ(events("anim", "name", c.hint).size(), 1u);
        // Comes on top of the 0.3 s already stepped, so a flower is checked 0.5 s after the
        // release and a stand or the plate 0.7 s after it, when the glide is over.
        step(c.backSec);
        // A default Vec2 stands for "no return point".
        const Vec2 home = c.fixedHome == Vec2() ? taken : c.fixedHome;
        EXPECT_LT((thing->position() - home).length(), 0.5f) << "back home, not towards (0, 0)";
        EXPECT_TRUE(c.armed());
        EXPECT_FALSE(shown("hintHand"));
    }
}

TEST_F(DecorationTest, PetalsAreLaidInOrderAndANinthTapDoesNothing) {
    book();
    flowers();
    musicStands();
    plate();
    EXPECT_TRUE(shown("table")) << "the plate's closing step";
    for (int k = 1; k <= 8; ++k) {
        tap("petalsBtn");
        // Checks all eight petals after each tap: after the third, petals 1 to 3 show and 4 to 8
        // do not.
        for (int j = 1; j <= 8; ++j)
            EXPECT_EQ(shown("plate/petals" + std::to_string(j)), j <= k) << "after tap " << k << ", petal " << j;
    }
    // Cleared between the eighth and the ninth tap, so the closing step started by the eighth is
    // still to be logged.
    clearEvents();
    tap("petalsBtn");
    // Just past the 2.3 s that the last petal takes to arm step button 5.
    step(2.4);
    EXPECT_EQ(selectionClicks(), 0) << "the ninth tap";
    // One jump and one table: the ninth tap did not start the closing step a second time.
    EXPECT_EQ(venueStory(), (std::vector<std::string>{"1025", "table"}));
    EXPECT_TRUE(level->stepButtonArmed(4));
    EXPECT_FALSE(shown("plateSplash"));
}

// The cases run in a single visit, one on top of the other, so that the repeated carpet really
// replaces an earlier choice.
TEST_F(DecorationTest, ChosenDesignsShowInTheVenueAndAreKept) {
    toPicker();
    struct Case {
        int category, number;
        std::vector<std::pair<std::string, std::string>> pictures;  // node, picture it shows
    };
    // Designs count from 0 and picture files from 1: design 4 of kind 0 shows 5.png, on all four
    // vases. The second curtain takes its picture from a folder of its own.
    const Case cases[] = {
        {0, 4, {{"vase1", "Decoration/item_0/5.png"}, {"vase2", "Decoration/item_0/5.png"},
                {"vase3", "Decoration/item_0/5.png"}, {"vase4", "Decoration/item_0/5.png"}}},
        {1, 5, {{"sideFlower", "Decoration/item_1/6.png"}, {"sideFlower1", "Decoration/item_1/6.png"}}},
        {2, 1, {{"downCarpet", "Decoration/item_2/2.png"}}},
        {3, 2, {{"curtain1", "Decoration/item_3/3.png"}, {"curtain2", "Decoration/curtain2/3.png"}}},
        // Chosen again: the last choice wins.
        {2, 3, {{"downCarpet", "Decoration/item_2/4.png"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.category) + ", design " + std::to_string(c.number));
        choose(c.category, c.number, c.category);
        EXPECT_FALSE(level->categoryPending(c.category));
        // The fallback -1 is no design number, so a key that was never written cannot pass for a
        // choice.
        EXPECT_EQ(settingInt("MakeUpThing" + std::to_string(c.category), -1), c.number);
        for (const auto& [path, pic] : c.pictures) {
            EXPECT_TRUE(shown(path)) << path;
            EXPECT_EQ(picture(node(path)), pic) << path;
        }
        EXPECT_FALSE(shown("rubDum" + std::to_string(c.category)));
        EXPECT_FALSE(shown("selecItem"));
    }
    // The keys' whole history is needed here, so this test never clears the log: 0 from entering
    // the level, then 1, then 3.
    std::vector<std::string> carpet;
    for (const auto& line : timeline({"setting"}))
        if (line.rfind("setting:MakeUpThing2=", 0) == 0) carpet.push_back(line);
    EXPECT_EQ(carpet, (std::vector<std::string>{"setting:MakeUpThing2=0", "setting:MakeUpThing2=1",
                                                "setting:MakeUpThing2=3"}));
}

TEST_F(DecorationTest, ADesignDroppedOnAnotherKindsPlaceIsNotAppliedAndFliesAway) {
    toPicker();
    choose(2, 0, 2);  // the carpet's place shows nothing any more
    clearEvents();
    tap("btn1");
    // A vase design let go on the carpet's place.
    drag(slot(1), centreOf("rubDum2"), 20);
    // In both checks of the gate the fallback is the opposite of what is expected, so a missing
    // key fails them.
    EXPECT_FALSE(setting("touchState", true)) << "the gate closes while it flies away";
    step(0.35);
    EXPECT_TRUE(setting("touchState", false));
    EXPECT_FALSE(shown("selecItem"));
    EXPECT_TRUE(level->categoryPending(0));
    EXPECT_FALSE(shown("rubDum0")) << "its own place goes with the drag";
    EXPECT_TRUE(events("setting", "key", "MakeUpThing0").empty());
    // The picture the vase had before any choice.
    EXPECT_EQ(picture(node("vase1")), "Level3/vase.png");
}

// A drop place shows only while its design is dragged: let go away from it,
// it goes, whatever the kind, also one already put up (it stayed through done
// and under the popup).
TEST_F(DecorationTest, TheDropPlaceGoesWhenTheDragEnds) {
    toPicker();
    // With all four kinds put up first, the drags below are of kinds already chosen, and the done
    // button is armed for the last part.
    for (int c = 0; c < 4; ++c) choose(c, c + 1, c);
    for (int c : {0, 2}) {
        SCOPED_TRACE(c);
        tap("btn" + std::to_string(c + 1));
        down(slot(0));
        stepFrames(1);
        EXPECT_TRUE(shown("rubDum" + std::to_string(c))) << "it shows where the design goes";
        // A point away from the drop places, so the release counts as letting go.
        move(Vec2(860, 600));
        stepFrames(1);
        up(Vec2(860, 600));
        step(0.5);
        EXPECT_FALSE(shown("rubDum" + std::to_string(c)));
    }
    tap("doneBtn");
    step(2.5);
    for (int c = 0; c < 4; ++c) EXPECT_FALSE(shown("rubDum" + std::to_string(c))) << "under the popup, place " << c;
}

TEST_F(DecorationTest, TheDoneButtonComesWithTheFourthKindAndEndsTheLevel) {
    toPicker();
    for (int c = 0; c < 3; ++c) choose(c, c + 1, c);
    EXPECT_FALSE(level->doneArmed());
    EXPECT_FALSE(shown("doneBtn"));
    // The button is not shown yet, but its node has a position, so the touch goes to where it will
    // appear.
    tap("doneBtn");
    step(2.5);
    EXPECT_TRUE(events("anim", "name", "gridOut1").empty()) << "a tap on its place does nothing";
    // The fourth different kind is what brings the button.
    choose(3, 4, 3);
    EXPECT_TRUE(level->doneArmed());
    EXPECT_TRUE(shown("doneBtn"));
    clearEvents();
    tap("doneBtn");
    // Checked with no wait after the tap: the buttons' way out starts at once, while the popup
    // needs the 2.1 s below.
    EXPECT_EQ(venueStory(), (std::vector<std::string>{"gridOut1"}));
    for (int g = 1; g <= 3; ++g) EXPECT_TRUE(shown("gate" + std::to_string(g)));
    EXPECT_FALSE(shown("doneBtn"));
    step(2.1);
    LevelUp* popup = nullptr;
    // The popup is found by its type among the level's children.
    for (const auto& child : level->children())
        if (auto* p = dynamic_cast<LevelUp*>(child.get())) popup = p;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelNumber(), 3);
    // These two buttons are put away by scaling them to 0, so their scale is checked and not their
    // visibility.
    EXPECT_EQ(level->frame().home()->scale(), 0.0f);
    EXPECT_EQ(level->frame().next()->scale(), 0.0f);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(settingInt("MakeUpThing" + std::to_string(c), -1), c + 1);
}

TEST_F(DecorationTest, EveryVisitStartsTheChoicesAfreshAndTheGirlKeepsHerIdleLoop) {
    // Leaves a 5 in each key, so the zeros read after start() can only come from the new visit.
    for (int c = 0; c < 4; ++c) engine::SettingsStore::instance().setInt("MakeUpThing" + std::to_string(c), 5);
    start();
    for (int c = 0; c < 4; ++c) EXPECT_EQ(settingInt("MakeUpThing" + std::to_string(c), -1), 0) << c;
    EXPECT_EQ(settingInt("handOnScene", 0), 2);
    const double t0 = now();
    // With 7.1 s between breaths, a third one comes 14.2 s after the first and just fits into 15
    // s.
    step(15);
    std::vector<double> breaths;
    for (const auto& e : events("anim", "name", "breathing"))
        if (e.t >= t0) breaths.push_back(e.t - t0);
    ASSERT_GE(breaths.size(), 3u);
    EXPECT_NEAR(breaths[1] - breaths[0], 7.1, 0.05);
    EXPECT_NEAR(breaths[2] - breaths[1], 7.1, 0.05);
}

// After done, the picker and the done button are over: nothing reopens the
// picker under the popup, nothing is dragged through it, one popup shows.
TEST_F(DecorationTest, AfterDoneThePickerAndDoneTakeNoMoreTouches) {
    toPicker();
    for (int c = 0; c < 4; ++c) choose(c, c + 1, c);
    tap("doneBtn");
    // Early enough for btn2 to be still on its way out.
    step(0.5);
    tap("btn2");  // while the buttons slide out
    EXPECT_FALSE(shown("grid"));
    step(2.0);
    // The popup is up by now, 2.5 s after done. Clearing here drops its own sparkle sound, so any
    // later one would mean a second popup.
    clearEvents();
    tap("btn2");
    EXPECT_FALSE(shown("grid"));
    drag(slot(0), centreOf("rubDum1"), 20);
    tap("doneBtn");
    step(2.5);
    EXPECT_TRUE(events("setting", "key", "MakeUpThing1").empty());
    EXPECT_TRUE(events("effect", "file", "sounds/when-sparkles-drop.mp3").empty()) << "no second popup";
    int popups = 0;
    // The comparison adds 1 for each child that is a LevelUp and 0 for the others.
    for (const auto& child : level->children()) popups += dynamic_cast<LevelUp*>(child.get()) != nullptr;
    EXPECT_EQ(popups, 1);
}

// A pick made while the last drop still flies to its place does not change what that drop puts up.
TEST_F(DecorationTest, ADropAppliesTheDesignThatWasDropped) {
    toPicker();
    // Removes earlier cheers, so the completion sound counted below belongs to this drop.
    clearEvents();
    tap("btn1");
    drag(slot(0), centreOf("rubDum0"), 20);  // design 0 of the vases flies off to its place
    step(0.1);
    tap("btn1");
    // The finger stays down until the release further below, so design 0 lands while design 2 is
    // held.
    down(slot(2));  // design 2 picked up before design 0 has landed
    step(1.0);
    EXPECT_EQ(settingInt("MakeUpThing0", -1), 0);
    // The key was already 0 from entering the level; it is the picture that shows design 0 was put
    // up.
    EXPECT_EQ(picture(node("vase1")), "Decoration/item_0/1.png");
    EXPECT_EQ(events("effect", "file", "sounds/completion.mp3").size(), 1u) << "the drop is cheered";
    const Vec2 place = centreOf("rubDum0");
    move(place);
    stepFrames(1);
    up(place);
    step(1.0);
    // The held design was not lost either: dropped in its turn, it replaces the first.
    EXPECT_EQ(settingInt("MakeUpThing0", -1), 2);
    EXPECT_EQ(picture(node("vase1")), "Decoration/item_0/3.png");
}

// Needs no story steps: the hands already move when the visit starts, so they are sampled without
// opening the picker.
TEST_F(DecorationTest, TheDecorationHandsShowTheDragFromThePickerToEachPlace) {
    const Vec2 picker{765, 383};
    for (int c = 0; c < 4; ++c) {
        engine::Node* hand = node("handP" + std::to_string(c));
        float far = 0, near = 1e9f;
        // The hands are watched one after another, 90 frames each, so a hand's loop must show both
        // its ends within its own 90 frames, whatever point it has reached when its turn comes.
        for (int f = 0; f < 90; ++f, stepFrames(1)) {
            far = std::max(far, hand->position().distance(picker));
            near = std::min(near, hand->position().distance(picker));
        }
        EXPECT_LT(near, 2) << "handP" << c << " starts at the picker";
        EXPECT_GT(far, 150) << "handP" << c << " carries the decoration to its place";
    }
}

}  // namespace
