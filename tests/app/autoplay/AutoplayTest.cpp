// The autoplay checks the story as it plays it: its plans are data files
// (autoplay/), each stage waits for its own signal, and a stage that does not
// complete fails the run with one line naming the level, the stage and what
// it waited for. Here stages are broken on purpose: in small fixture plans,
// and in a copy of the shipped plans with one signal changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/AutoplayStory.h"
#include "levels/shopping/ShoppingTimings.h"
#include "support/Program.h"

namespace {

namespace fs = std::filesystem;
using wedding::PlanStep;
using wedding::ScriptOp;

// The plans lie in a folder next to the assets, not inside it.
const fs::path kShippedPlans = fs::path(WEDDING_SOURCE_ASSETS).parent_path() / "autoplay";

using program::ProgramRun;
using program::scratch;

// `wedding --headless --autoplay` with the plans in `plans`.
ProgramRun autoplay(const fs::path& dir, const fs::path& plans, const std::string& args = "") {
    // The seed is fixed, so the runs of a test don't differ by it; `args` comes last and may be
    // empty.
    return program::runWedding("--autoplay --strict-assets --seed 4 --plans " + plans.string() + " " + args, dir);
}

// A plan folder: story.txt and the plans, NAME -> text.
fs::path writePlans(const fs::path& dir, const std::string& story,
                    const std::vector<std::pair<std::string, std::string>>& plans) {
    fs::path folder = dir / "plans";
    fs::create_directories(folder);
    std::ofstream(folder / "story.txt") << story;
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the program starts.
    for (const auto& [name, text] : plans) std::ofstream(folder / (name + ".plan")) << text;
    return folder;
}

// The lines of a run's standard error that start with "autoplay: failed".
std::vector<std::string> failures(const std::string& err) {
    std::vector<std::string> out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("autoplay: failed", 0) == 0) out.push_back(line);
    return out;
}

// A whole menu plan that succeeds, for the case where the stage is fine and the screen after it is
// wrong. It waits for the button's animation before it taps.
const char* const kPressPlay =
    "stage press play\n"
    "await anim file=MainplayBtn.csb name=ani within 10\n"
    "wait 0.2\n"
    "tap @playBtn\n"
    "done scene within 5\n";

// Each case writes a tiny story, runs the program on it and checks the exit status, the one
// failure line and the place in the plans it points to.
TEST(Autoplay, AStageThatDoesNotCompleteFailsTheRunWithOneLineNamingItsLevelStageAndSignal) {
    struct Case {
        const char* name;
        std::string story;
        std::vector<std::pair<std::string, std::string>> plans;
        const char* args;
        const char* line;   // the failure line, up to its time
        const char* where;  // and where the plans say so
    };
    // The expected line stops where run-dependent text begins, as after "shown, at " where the
    // coordinates follow. `where` is the line that failed: the done line for a missing signal, the
    // tap for a missing node. It is story.txt when the stage was done but the next screen was
    // wrong or didn't come.
    const std::vector<Case> cases = {
        {"an event that never comes",
         "MainMenu menu\n",
         {{"menu", "stage wait for the intro\ndone anim name=neverPlayed within 2\n"}},
         "",
         "autoplay: failed at MainMenu, stage 1/1 (wait for the intro): no anim name=neverPlayed within 2 s",
         "menu.plan line 2"},
        {"a node that never shows",
         "GamePlaySceneBreakfast shelf\n",
         {{"shelf",
           "stage the shelf\nawait anim node=CabinBg name=itemAni0 within 10\n"
           "done shown @nowhere within 1\n"}},
         "--level 2",
         "autoplay: failed at level 2 GamePlaySceneBreakfast, stage 1/1 (the shelf): "
         "no shown @nowhere within 1 s (there is no such node)",
         "shelf.plan line 3"},
        {"a node that never goes",
         "MainMenu menu\n",
         {{"menu", "stage the play button goes\nwait 3\ndone hidden @playBtn within 1\n"}},
         "",
         "autoplay: failed at MainMenu, stage 1/1 (the play button goes): no hidden @playBtn within 1 s (it "
         "is "
         "shown, at ",
         "menu.plan line 3"},
        {"a node the plan touches is not there",
         "MainMenu menu\n",
         {{"menu", "stage press nothing\nwait 1\ntap @nowhere\ndone scene\n"}},
         "",
         "autoplay: failed at MainMenu, stage 1/1 (press nothing): no node 'nowhere' in the running scene",
         "menu.plan line 3"},
        {"the screen changes before the stage is done",
         "MainMenu menu\nGamePlaySceneShopping menu\n",
         {{"menu",
           "stage press play early\nawait anim file=MainplayBtn.csb name=ani within 10\nwait 0.2\n"
           "tap @playBtn\ndone anim name=neverPlayed within 10\n"}},
         "",
         "autoplay: failed at MainMenu, stage 1/1 (press play early): the screen changed to "
         "GamePlaySceneShopping before it was done (waiting for anim name=neverPlayed)",
         "menu.plan line 5"},
        {"a screen the story does not expect",
         "MainMenu menu\nGamePlaySceneBreakfast menu\n",
         {{"menu", kPressPlay}},
         "",
         "autoplay: failed at MainMenu, stage 1/1 (press play): "
         "GamePlaySceneShopping came where the story goes on to GamePlaySceneBreakfast",
         "story.txt"},
        {"no next screen",
         "MainMenu menu\nGamePlaySceneShopping menu\n",
         {{"menu", "stage the intro\ndone anim file=MainplayBtn.csb name=ani within 10\n"}},
         "",
         "autoplay: failed at MainMenu, stage 1/1 (the intro): "
         "no new screen came within 10 s (the story goes on to GamePlaySceneShopping)",
         "story.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = scratch("broken");
        ProgramRun run = autoplay(dir, writePlans(dir, c.story, c.plans), c.args);
        // 4 is the status of a story that began and failed; plans that can't be read give 2, as
        // the test of plan mistakes checks.
        EXPECT_EQ(run.status, 4) << run.err;
        const std::vector<std::string> lines = failures(run.err);
        // Has to stop the test here, since lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u) << run.err;
        EXPECT_EQ(lines[0].substr(0, std::string(c.line).size()), c.line);
        // It ends with the game time and the place in the plans: " (t 12.3 s, menu.plan line 2)".
        const std::string tail = lines[0].substr(lines[0].rfind(" (t "));
        // The last " (t " is taken because the message can hold brackets of its own, such as
        // "(there is no such node)". Comparing from " s, " leaves the time out, so a shift in game
        // time doesn't break the case.
        EXPECT_EQ(tail.substr(tail.find(" s, ")), std::string(" s, ") + c.where + ")") << lines[0];
    }
}

// Shows that the real plans notice a lost signal at the right stage: one event name is changed in
// a copy and the run must stop there, with the stage before it done.
TEST(Autoplay, TheShippedStoryWithOneSignalBrokenFailsAtThatStage) {
    fs::path dir = scratch("shipped-broken");
    // The test rewrites a plan, so it works on a copy and leaves the source tree as it was.
    fs::copy(kShippedPlans, dir / "plans");
    // The kitchen's oven: the cake panel never leaves, as if a timing change had lost it.
    const fs::path plan = dir / "plans" / "level2.plan";
    std::stringstream text;
    text << std::ifstream(plan).rdbuf();
    std::string s = text.str();
    const std::string signal = "done anim name=RemoveCakeBg";
    // If the plan no longer holds this signal there is nothing to break, so the test stops here;
    // renaming the signal in level2.plan means renaming it here too.
    ASSERT_NE(s.find(signal), std::string::npos);
    // Turns the name into RemoveCakeBgLost, at its first place in the plan; the later check
    // expects that name in the failure line.
    s.replace(s.find(signal), signal.size(), signal + "Lost");
    std::ofstream(plan) << s;

    ProgramRun run = autoplay(dir, dir / "plans", "--level 2");
    EXPECT_EQ(run.status, 4) << run.err;
    EXPECT_NE(run.err.find("autoplay: level 2 GamePlaySceneBreakfast, stage 2/9: the batter (t "),
              std::string::npos)
        << "the stages before it are done";
    const std::vector<std::string> lines = failures(run.err);
    ASSERT_EQ(lines.size(), 1u) << run.err;
    // 110 is the length of the expected text. It ends at "within", before the seconds, so the
    // plan's time limit can change without touching this test.
    EXPECT_EQ(lines[0].substr(0, 110),
              "autoplay: failed at level 2 GamePlaySceneBreakfast, stage 3/9 (the oven): no anim "
              "name=RemoveCakeBgLost "
              "within");
    // The two forms differ in punctuation: a finished stage reads "stage 3/9: the oven (t", a
    // failed one "stage 3/9 (the oven)". The colon is what makes this search miss the failure
    // line.
    EXPECT_EQ(run.err.find("stage 3/9: the oven ("), std::string::npos)
        << "a stage that failed is never announced";
}

// Rewrites the waits in a copy of the plans by a thirtieth of a second, once up and once down, and
// plays the whole story each time.
TEST(Autoplay, TheShippedStoryHoldsWithEveryWaitOfItsPlansAFrameLongerOrShorter) {
    // The game's timings move by a frame now and then; each stage waits on its signal, so the
    // plans' own waits only need a frame's slack either way.
    for (const double shift : {1.0 / 30, -1.0 / 30}) {
        SCOPED_TRACE(shift);
        fs::path dir = scratch(shift > 0 ? "waits-longer" : "waits-shorter");
        fs::copy(kShippedPlans, dir / "plans");
        for (const auto& entry : fs::directory_iterator(dir / "plans")) {
            // story.txt lies in the same folder and has no waits to move, so it is passed over.
            if (entry.path().extension() != ".plan") continue;
            std::ifstream in(entry.path());
            std::string out;
            for (std::string line; std::getline(in, line);) {
                // A wait by a level's timing name moves its margin.
                const std::size_t plus = line.find(" + ");
                // A letter after "wait " means a named timing, whose own length stays as it is.
                // "wait shopping.talk + 0.9" becomes "+ 0.933333" or "+ 0.866667". Without a
                // margin one is added: 0.033333 for the longer run, and 0 for the shorter, as the
                // value is held at zero or above. Plain numbers are moved and held the same way.
                if (line.rfind("wait ", 0) == 0 && std::isalpha(static_cast<unsigned char>(line[5])))
                    line = line.substr(0, plus) + " + " +
                           std::to_string(std::max(
                               0.0,
                               (plus == std::string::npos ? 0.0 : std::stod(line.substr(plus + 3))) + shift));
                else if (line.rfind("wait ", 0) == 0)
                    line = "wait " + std::to_string(std::max(0.0, std::stod(line.substr(5)) + shift));
                // getline dropped the line end, so it is put back; lines that aren't waits go
                // through unchanged.
                out += line + "\n";
            }
            // The same path is opened for writing next, which empties it, so reading has to be
            // finished.
            in.close();
            std::ofstream(entry.path()) << out;
        }
        ProgramRun run = autoplay(dir, dir / "plans");
        EXPECT_EQ(run.status, 0) << run.err.substr(run.err.size() > 2000 ? run.err.size() - 2000 : 0);
        EXPECT_TRUE(failures(run.err).empty());
        // The last stage's own line is wanted too, as proof that the run reached the end of the
        // story and didn't just exit with 0.
        EXPECT_NE(run.err.find("stage 8/8: the last popup: the story is over (t "), std::string::npos);
    }
}

// The plan taps at 0.5 s but its signal comes at 2.9 s, so the time in the stage line tells which
// of the two announced it. A change to the menu's intro timing changes the number expected here.
TEST(Autoplay, AStageLineComesWhenItsSignalCameNotWhenItsFirstTouchWasSent) {
    fs::path dir = scratch("timing");
    // The play button's "ani" starts at 2.9 s; the stage's only touch comes at 0.5 s.
    ProgramRun run =
        autoplay(dir, writePlans(dir, "MainMenu menu\n",
                                 {{"menu",
                                   "stage the intro\nwait 0.5\ntap 10 10\ndone anim file=MainplayBtn.csb "
                                   "name=ani within 10\n"}}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("autoplay: MainMenu, stage 1/1: the intro (t 2.9 s)"), std::string::npos)
        << run.err;
}

// The menu's visit ends as play starts a level; in the browser the level's files may still be
// coming, and the screen that waits for them is a pause: however long it lasts, the story goes
// on with the level once it comes. Without the pause the next screen must come within 10 s.
TEST(Autoplay, WaitsThroughAPauseBetweenScreensForAsLongAsItLasts) {
    // Runs the autoplay inside the test, with no program: the loop below plays the part of the
    // game, giving it frames, scene changes and events by hand.
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "a pause on the stage" : "nothing on the stage");
        std::string error;
        auto menu = wedding::parsePlan("menu", "stage press play\ndone scene within 5\n", error);
        auto shop = wedding::parsePlan("shop", "stage look\ndone anim name=girlIn within 5\n", error);
        ASSERT_TRUE(menu && shop) << error;
        wedding::Story story;
        // A visit is the screen, the names of its plans and the steps read from them.
        story.visits = {{"MainMenu", {"menu"}, *menu}, {"GamePlaySceneShopping", {"shop"}, *shop}};
        wedding::ScriptPlayer player;
        std::vector<std::string> said;
        // Spoken lines are collected in `said`, which is declared first and so outlives the
        // autoplay that writes to it.
        wedding::Autoplay autoplay(story, player, [&](const std::string& line) { said.push_back(line); });

        autoplay.sceneEntered("MainMenu", 0);
        double t = 0;
        // One game frame of a thirtieth of a second. The pause is reported between the two halves,
        // on each frame for as long as it lasts.
        auto frame = [&] {
            t += 1.0 / 30;
            autoplay.beforeFrame(1.0 / 30, t);
            if (pause) autoplay.paused(t);
            autoplay.afterFrame(t);
        };
        frame();
        // This event is the "done scene" the menu's plan waits for. sceneEntered isn't called for
        // FilesComing, so the story's next screen is still to come.
        autoplay.heard({t, "scene", {{"name", std::string("FilesComing")}}});
        while (t < 25 && autoplay.failure().empty()) frame();
        // With the pause the loop ran to 25 s, well past the 10 s limit; without it a failure must
        // have ended the loop. Those runs stop here, as they have no level to go on with.
        if (!pause) {
            EXPECT_NE(autoplay.failure().find("no new screen came within 10 s"), std::string::npos);
            continue;
        }
        EXPECT_EQ(autoplay.failure(), "");
        autoplay.sceneEntered("GamePlaySceneShopping", t);
        // The level's signal is given before the frame, so this single frame has to finish its
        // stage and with it the story.
        autoplay.heard({t, "anim", {{"name", std::string("girlIn")}}});
        frame();
        EXPECT_EQ(autoplay.failure(), "");
        EXPECT_TRUE(autoplay.over());
        EXPECT_NE(said.back().find("GamePlaySceneShopping, stage 1/1: look"), std::string::npos) << said.back();
    }
}

// Feeds the parser small texts with one mistake each, then runs the program on a story whose plan
// is absent.
TEST(AutoplayPlans, MistakesInAPlanAreToldWithTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap 1 2\n", "p.plan line 1: input before the first stage"},
        {"await scene\n", "p.plan line 1: await outside a stage"},
        {"stage a\ntap 1 2\n", "p.plan line 2: the last stage has no done line"},
        {"stage a\nstage b\ndone scene\n",
         "p.plan line 2: a stage begins before the last one had its done line"},
        {"stage a\ndone scene within soon\n", "p.plan line 2: within needs a time in seconds"},
        {"stage a\ndone at @tape 3\n", "p.plan line 2: at needs @node X Y [REACH]"},
        {"stage a\ndone anim measure1\n", "p.plan line 2: event fields are written key=value: measure1"},
        {"stage a\nset soundState bool false\ndone scene\n", "p.plan line 2: a plan never sets game state"},
        {"stage a\nrub 1 2 3 4 5\ndone scene\n", "p.plan line 2: rub needs X1 Y1 X2 Y2 REACH MOVES [PERIOD]"},
        {"stage a\nfly 2 3\ndone scene\n", "p.plan line 2: unknown command 'fly'"},
        {"# nothing\n", "p.plan line 1: a plan has at least one stage"},
        {"stage a\nwait shopping.nothing\ndone scene\n", "p.plan line 2: no level timing named shopping.nothing"},
        {"stage a\nwait shopping.talk - 1\ndone scene\n", "p.plan line 2: a named wait is wait NAME [+ S]"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(wedding::parsePlan("p", c.text, error)) << c.text;
        // Compares the beginning alone, so the parser may add details after the expected words.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.text;
    }
    // A plan folder that is not there, or a story naming a missing plan: the run stops before it starts.
    fs::path dir = scratch("missing-plan");
    // story.txt names the plan "menu", but the list of plans is empty, so no menu.plan is written.
    ProgramRun run = autoplay(dir, writePlans(dir, "MainMenu menu\n", {}));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("autoplay plans: story.txt line 1: no plan "), std::string::npos) << run.err;
}

// Reads a plan with one line of each harder kind and checks the steps it turns into, by index.
TEST(AutoplayPlans, SignalsStagesAndRubsReadAsWritten) {
    std::string error;
    auto steps = wedding::parsePlan("p",
                                    "stage the pen, signed  # a comment\n"
                                    "await effect file=\"sounds/Pencil Sounds.mp3\" within 4\n"
                                    "rub 599 77 440 142 40 4 2\n"
                                    "done at @tape 455 180 3\n",
                                    error);
    ASSERT_TRUE(steps) << error;
    // Stage, await and down make 3, up 1 and done 1. The ten glides take two steps each, 20 in
    // all, and the four rubbing moves two each, 8 in all; 33 steps together.
    ASSERT_EQ(steps->size(), 3u + 1 + 20 + 8 + 1);
    // The comma belongs to the label, while the comment and the spaces before it are dropped.
    EXPECT_EQ((*steps)[0].label, "the pen, signed");
    EXPECT_EQ((*steps)[1].signal.text(), "effect file=\"sounds/Pencil Sounds.mp3\"");
    EXPECT_DOUBLE_EQ((*steps)[1].withinSec, 4);
    EXPECT_EQ((*steps)[1].where, "p.plan line 2");
    // Down, ten glides a frame apart, then to and fro either side of the point, then up there.
    EXPECT_EQ((*steps)[2].input.op, ScriptOp::Down);
    EXPECT_EQ((*steps)[4].input.op, ScriptOp::Move);
    // The first of ten glides from x 599 to 440: a tenth of 159 is 15.9, and the expected 15 has
    // the fraction dropped. The tenth glide, at index 22, lands on 440 exactly.
    EXPECT_FLOAT_EQ((*steps)[4].input.a.x, 599 - 15);
    EXPECT_FLOAT_EQ((*steps)[22].input.a.x, 440);
    // REACH is 40, so the rubbing goes to 440 - 40 = 400 first and then to 440 + 40 = 480, with y
    // kept at 142.
    EXPECT_FLOAT_EQ((*steps)[24].input.a.x, 400);
    EXPECT_FLOAT_EQ((*steps)[26].input.a.x, 480);
    EXPECT_FLOAT_EQ((*steps)[26].input.a.y, 142);
    EXPECT_EQ((*steps)[31].input.op, ScriptOp::Up);
    EXPECT_EQ(steps->back().kind, PlanStep::Kind::Done);
    EXPECT_EQ(steps->back().signal.text(), "at @tape 455 180 3");
    // The done line gives no "within", so it gets the default limit; the await above has its own 4
    // s.
    EXPECT_DOUBLE_EQ(steps->back().withinSec, wedding::kDefaultWithinSec);
}

// The expected values are the level's own constants, so retiming the level moves the plans' waits
// and this test together.
TEST(AutoplayPlans, ANamedWaitIsTheLevelsOwnTimingAndAMargin) {
    std::string error;
    auto steps = wedding::parsePlan("p", "stage a\nwait shopping.tapeOffered + 0.9\nwait shopping.talk\ndone scene\n",
                                    error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 4u);
    EXPECT_EQ((*steps)[1].input.op, ScriptOp::Wait);
    EXPECT_DOUBLE_EQ((*steps)[1].input.seconds, shopping::timing::kTapeOfferedSec + 0.9);
    EXPECT_DOUBLE_EQ((*steps)[2].input.seconds, shopping::timing::kTalkSec);
}

// Reads the shipped plans without playing them, so a mistake in one shows up without a full run.
TEST(AutoplayPlans, TheShippedStoryReadsAndEveryLevelHasAPlan) {
    std::string error;
    auto story = wedding::loadStory(kShippedPlans.string(), error);
    ASSERT_TRUE(story) << error;
    for (const char* screen : {"MainMenu", "GamePlaySceneShopping", "GamePlaySceneBreakfast",
                               "GamePlaySceneDecoration", "GamePlaySceneMakeUp", "GamePlaySceneWedding"})
        EXPECT_FALSE(story->gestures(screen).empty()) << screen << " has no gestures for the monkey";
    EXPECT_EQ(story->visits.front().screen, "MainMenu");
    // The two tests that play the whole story search the output for words of this label, so
    // rewording it in the plan means changing them as well.
    EXPECT_EQ(story->visits.back().stages().back(), "the last popup: the story is over");
}

}  // namespace
