// Runs the `wedding` program as a child process, the way outside checks do.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Program.h"

namespace {

namespace fs = std::filesystem;

using program::ProgramRun;
using program::scratch;

// A run in a folder of its own, playing `script` when there is one; `dataDir` shares a data folder between runs.
ProgramRun runWedding(const std::string& name, const std::string& args, const std::string& script = "",
                      const std::string& dataDir = "") {
    // With no dataDir the option is left out altogether instead of being passed empty. The empty
    // second option is the command prefix, which the tests that change the environment fill in
    // themselves.
    return program::runWedding(args + (dataDir.empty() ? "" : " --data-dir " + dataDir), scratch(name),
                               program::Options{script, "", true, true});
}

TEST(Program, ScriptedDemoRunGivesTheExpectedTrace) {
    ProgramRun run = runWedding("demo", "--demo --strict-assets",
                         "wait 0.5\n"
                         "tap @button\n"
                         "wait 0.5\n"
                         "tap 10 10   # nothing there\n"
                         "wait 0.2\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_FALSE(run.trace.empty());
    // Checked before any index is used: front() and back() need a trace that isn't empty.
    EXPECT_EQ(run.trace.front()["ev"], "anim");
    auto scenes = run.of("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["name"], "Demo");
    auto effects = run.of("effect");
    // Exactly one effect for two taps: the tap at 10 10 must hit nothing and stay silent.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]["file"], "sounds/selection.mp3");
    // The first wait puts the tap at 0.5 s; the tolerance of 0.04 is a little over one frame of
    // 1/30 s.
    EXPECT_NEAR(effects[0]["t"].get<double>(), 0.5, 0.04);
    auto anims = run.of("anim");
    ASSERT_EQ(anims.size(), 2u);
    EXPECT_EQ(anims[1]["name"], "spin");
    EXPECT_EQ(run.trace.back()["ev"], "exit");
    EXPECT_EQ(run.trace.back()["code"], 0);
    // Every line carries the game time with three decimals at most.
    for (const auto& e : run.trace) ASSERT_TRUE(e.contains("t") && e["t"].is_number());
    // The waits add up to 1.2 s, and the other 0.067 s is two frames of 1/30 s, room for the two
    // taps.
    EXPECT_NEAR(run.trace.back()["t"].get<double>(), 1.267, 0.05);
}

TEST(Program, FailuresEndWithTheirStatus) {
    struct Case {
        const char* name;
        const char* args;
        const char* script;
        int status;
        const char* message;
    };
    // Status 2 goes with a script or command line that can't be played, 3 with a missing asset
    // under --strict-assets. The unresolved name is well-formed script text, so it can fail only
    // when the node is looked up.
    const Case cases[] = {
        {"unknown-command", "--demo", "wait 1\nfly 2 3\n", 2, "line 2: unknown command"},
        {"unresolved-name", "--demo", "wait 0.1\ntap @nowhere\n", 2, "line 2: no node 'nowhere'"},
        {"no-end", "--demo", "", 2, "needs --script, --autoplay or --seconds"},
        {"missing-asset", "--strict-assets --assets /nonexistent", "wait 1\n", 3, "strict assets: missing"},
    };
    for (const auto& c : cases) {
        ProgramRun run = runWedding(c.name, c.args, c.script);
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
        // The message may stand anywhere in the error output, since other lines can come before
        // it.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
    }
}

// Without a display SDL would hand the window run its offscreen driver: a game
// that plays where nobody can see or touch it, and ends 0.
TEST(Program, AWindowRunWithoutADisplayEndsWithStatusOne) {
    // SDL can draw straight to such a device without X or Wayland, so clearing the environment
    // would not be enough to rule out a window.
    if (fs::exists("/dev/dri")) GTEST_SKIP() << "a console display (KMS) may open a window here";
    const fs::path dir = scratch("no-display");
    fs::create_directories(dir / "runtime");  // no Wayland socket in it
    // Unsetting WAYLAND_DISPLAY alone won't do, because a Wayland client then tries the default
    // socket in XDG_RUNTIME_DIR; hence the empty folder. SDL_VIDEODRIVER goes too, so that a
    // driver chosen in the caller's shell can't decide the result.
    const std::string prefix =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + (dir / "runtime").string() + " ";
    // If a window did open, --seconds 2 would still end the run, and the test would fail on the
    // status instead of hanging.
    ProgramRun run = program::runWedding("--seconds 2", dir, program::Options{"", prefix, false, true});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("no window could be opened"), std::string::npos) << run.err;
}

// A window under a virtual display: the main menu is made ready on a worker while the window
// opens; the script's leading sets still come first, and only stepped frames are presented.
TEST(Program, AWindowRunGetsItsMenuReadyBesideTheDisplayAndPresentsOnlySteppedFrames) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    // The -a lets xvfb-run pick a free server number, so runs side by side don't clash. The dummy
    // audio driver removes the need for a sound device.
    const std::string prefix =
        "xvfb-run -a -s '-screen 0 1024x768x24' env SDL_AUDIODRIVER=dummy WEDDING_FRAME_STATS=1 ";
    // The script's wait of 5 s outlasts --seconds 1, so the option ends the run and not the
    // script.
    ProgramRun run = program::runWedding("--seconds 1", scratch("window"),
                                         program::Options{"set soundState bool false\nwait 5\n", prefix, false, true});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.of("music").empty()) << "sound was off before the main menu was built";
    auto scenes = run.of("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes[0]["name"], "MainMenu");
    for (const char* step : {" prepared ", " display ", " presented "})
        EXPECT_NE(run.err.find(step), std::string::npos) << step << " in " << run.err;
    long long stepped = 0, presented = 0;
    size_t at = run.err.find("frames: ");
    // This has to stop the test on a miss: the next line adds the position to a pointer, and npos
    // would put it outside the text.
    ASSERT_NE(at, std::string::npos) << run.err;
    // The result 2 means both counts were read; with fewer, the checks below would compare the
    // zeros set above.
    ASSERT_EQ(2, std::sscanf(run.err.c_str() + at, "frames: %lld stepped passes, %lld presented", &stepped, &presented));
    // One second at 1/30 s a frame is 30 frames. A pass that catches up steps more than one of
    // them, so the pass count may fall well below 30.
    EXPECT_GE(stepped, 10);  // 30 frames; a slow machine steps some passes twice
    EXPECT_GE(presented, 1);
    EXPECT_LE(presented, stepped + 1) << "the first frame, then at most one a stepped pass";
}

// The set stands before the first wait, which makes it a leading one. The wait of 5 s is longer
// than the run, so an end near 2.0 shows that --seconds cut it short.
TEST(Program, LeadingSetsApplyBeforeStartUpAndSecondsEndTheRun) {
    ProgramRun run = runWedding("sets", "--seconds 2", "set soundState bool false\nwait 5\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.of("music").empty()) << "sound was off before the main menu was built";
    EXPECT_NEAR(run.trace.back()["t"].get<double>(), 2.0, 0.05);
}

// Two launches share one data folder; the second can know about the first only through what was
// written there.
TEST(Program, YesQuitsWithStatusZeroAndKeepsWhatWasWritten) {
    fs::path data = scratch("quit-data");
    ProgramRun first = runWedding("quit-1", "--strict-assets",
                                  "wait 1.5\n"
                                  "tap 770 45      # sound off\n"
                                  "key back\n"
                                  "wait 1\n"
                                  "tap @yes\n"
                                  "wait 5\n",
                                  data.string());
    ASSERT_EQ(first.status, 0) << first.err;
    // The waits before yes add up to 2.5 s, and three inputs at one frame of 1/30 s each bring
    // that to 2.6. Had yes not quit, the last wait would have carried the run past 7 s.
    EXPECT_NEAR(first.trace.back()["t"].get<double>(), 2.6, 0.1) << "the run ended at yes";
    // The next launch hears the stored sound state, and its gate is open again.
    ProgramRun second = runWedding("quit-2", "--strict-assets", "wait 1.5\ntap 770 45\nwait 0.5\n", data.string());
    ASSERT_EQ(second.status, 0) << second.err;
    std::vector<std::string> files;
    for (const auto& e : second.of("music")) files.push_back(e["file"]);
    EXPECT_EQ(files, std::vector<std::string>{"bg.mp3"}) << "silent start, then the button switched sound on";
}

// No script and no --seconds are given, because --autoplay is enough to bring the run to an end by
// itself.
TEST(Program, AutoplayPressesPlayOnTheMainMenu) {
    ProgramRun run = runWedding("autoplay", "--autoplay --strict-assets");
    ASSERT_EQ(run.status, 0) << run.err;
    bool pressed = false;
    // The sound shows that a button was pressed but not on which screen, so the error output is
    // also searched for the main menu's line.
    for (const auto& e : run.of("effect")) pressed = pressed || e["file"] == "sounds/selection.mp3";
    EXPECT_TRUE(pressed);
    EXPECT_NE(run.err.find("autoplay: MainMenu"), std::string::npos);
}

TEST(Program, HelpSaysWhereThePlayersDataIsKeptAndExits) {
    // Each env text is placed after the env command, so it may hold assignments as well as -u
    // options, with the options first.
    struct Case {
        const char* env;
        const char* dataDir;
    };
    // An unset or relative XDG_DATA_HOME falls back to the home folder.
    for (const Case& c : {Case{"XDG_DATA_HOME=/srv/kids HOME=/home/ann", "/srv/kids/wedding/"},
                          Case{"XDG_DATA_HOME=relative HOME=/home/ann", "/home/ann/.local/share/wedding/"},
                          Case{"-u XDG_DATA_HOME HOME=/home/ann", "/home/ann/.local/share/wedding/"}}) {
        const ProgramRun run = program::runWedding("--help", scratch("help"),
                                                   program::Options{"", std::string("env ") + c.env + " ", false, true});
        const std::string& out = run.out;
        EXPECT_EQ(run.status, 0) << c.env;
        EXPECT_NE(out.find("--data-dir"), std::string::npos) << out;
        // The newline closes the match: without it a longer path that merely begins with the
        // expected folder would pass too.
        EXPECT_NE(out.find(std::string("is kept in ") + c.dataDir + "\n"), std::string::npos) << c.env << "\n" << out;
    }
}

}  // namespace
