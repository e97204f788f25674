// Input recording: what a run receives comes back, from its script, frame for
// frame and point for point, and replaying it gives the same trace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/input/Recorder.h"
#include "app/input/Script.h"
#include "app/input/ScriptPlayer.h"
#include "engine/director/Director.h"
#include "support/Program.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using wedding::Recorder;
using wedding::ScriptCommand;
using wedding::ScriptOp;

using program::ProgramRun;
using program::scratch;

std::string readFile(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

struct Heard {
    long long frame;
    ScriptCommand command;
};

// Plays a script on an idle director the way the headless runner does; what it issues, by frame.
std::vector<Heard> play(const std::string& text, double frameSec) {
    std::string error;
    auto script = wedding::parseScript(text, error);
    EXPECT_TRUE(script) << error;
    if (!script) return {};
    engine::Director::instance().reset();
    wedding::ScriptPlayer player(script->commands);
    std::vector<Heard> heard;
    long long frame = 0;
    player.setInputObserver([&](const ScriptCommand& c) { heard.push_back({frame, c}); });
    while (player.beforeFrame(frameSec)) {
        player.afterFrame();
        ++frame;
    }
    ScriptCommand end{};
    end.op = ScriptOp::Wait;
    heard.push_back({frame, end});  // where the script ended
    return heard;
}

TEST(Recorder, WaitsEndOnTheSameFramesAndPointsReadBackExactly) {
    struct Input {
        long long framesBefore;
        ScriptOp op;
        float x, y;
    };
    // Gaps from none to hours, points that print long, every kind of input.
    const std::vector<Input> inputs = {
        {0, ScriptOp::Down, 480.12347f, 0.1f},  {1, ScriptOp::Move, 959.99994f, 1e-3f},
        {0, ScriptOp::Move, 3.3333333f, 640},    {2, ScriptOp::Up, 123.456f, 78.9f},
        {29, ScriptOp::KeyBack, 0, 0},          {30, ScriptOp::Background, 0, 0},
        {31, ScriptOp::Foreground, 0, 0},       {299, ScriptOp::Down, 1, 2},
        {1, ScriptOp::Cancel, 1, 2},            {12345, ScriptOp::Down, 0.5f, 0.25f},
        {1, ScriptOp::Up, 0.5f, 0.25f},         {108000, ScriptOp::KeyBack, 0, 0},
    };
    const long long trailingFrames = 17;
    // The game's interval is the float 1/30; the others keep the rounding honest.
    for (double frameSec : {double(1.0f / 30), 1.0 / 30, 1.0 / 60, 0.1}) {
        SCOPED_TRACE(frameSec);
        fs::path file = scratch("frames") / "input.script";
        {
            Recorder recorder(file.string(), frameSec);
            ASSERT_TRUE(recorder.isOpen());
            for (const Input& in : inputs) {
                for (long long i = 0; i < in.framesBefore; ++i) recorder.afterFrame();
                recorder.input(commandAt(in.op, in.x, in.y));
            }
            for (long long i = 0; i < trailingFrames; ++i) recorder.afterFrame();
            recorder.finish();
        }
        std::vector<Heard> heard = play(readFile(file), frameSec);
        ASSERT_EQ(heard.size(), inputs.size() + 1);
        long long frame = 0;
        for (size_t i = 0; i < inputs.size(); ++i) {
            frame += inputs[i].framesBefore;
            EXPECT_EQ(heard[i].frame, frame) << "input " << i;
            EXPECT_EQ(heard[i].command.op, inputs[i].op) << "input " << i;
            if (inputs[i].op == ScriptOp::Down || inputs[i].op == ScriptOp::Up || inputs[i].op == ScriptOp::Move ||
                inputs[i].op == ScriptOp::Cancel) {
                EXPECT_EQ(heard[i].command.a.x, inputs[i].x) << "input " << i;
                EXPECT_EQ(heard[i].command.a.y, inputs[i].y) << "input " << i;
            }
        }
        EXPECT_EQ(heard.back().frame, frame + trailingFrames) << "the replay runs as long as the run";
    }
}

// The trace without what no input decides: the random install id and the folders of this run.
std::vector<std::string> inputDriven(const std::vector<json>& trace) {
    std::vector<std::string> out;
    for (json e : trace) {
        if (e["ev"] == "setting" && e["key"] == "hostInstallId") continue;
        if (e.contains("file") && e["ev"] == "capture") e["file"] = fs::path(e["file"].get<std::string>()).filename();
        out.push_back(e.dump());
    }
    return out;
}

TEST(RecordReplay, ARecordedRunReplaysToTheSameTrace) {
    struct Case {
        const char* name;
        const char* args;    // what the recorded run plays
        const char* script;  // its input script, if any
        const char* replayArgs;
    };
    const Case cases[] = {
        // The autoplay through the make-up and the wedding, photos included.
        {"autoplay", "--level 4 --autoplay --seed 7", "", "--level 4 --seed 7"},
        // A script with a setting before start-up, one on the way, a node name, the app going
        // away and back, the back key and the quit dialog's yes.
        {"script", "--seed 3",
         "set soundState bool false\nwait 1\nbackground\nwait 0.5\nforeground\nwait 1\n"
         "set handPointerPosition int 2\ntap 770 45\nwait 0.3\ndrag 100 100 300 200 5\nkey back\nwait 1\n"
         "tap @yes\nwait 5\n",
         "--seed 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = scratch(c.name);
        std::string args = std::string(c.args) + " --record " + (dir / "recorded.script").string();
        if (*c.script) {
            std::ofstream(dir / "played.script") << c.script;
            args += " --script " + (dir / "played.script").string();
        }
        ProgramRun recorded = program::runWedding(args, dir / "recorded");
        ASSERT_EQ(recorded.status, 0) << recorded.err;
        std::string recording = readFile(dir / "recorded.script");
        EXPECT_EQ(recording.find('@'), std::string::npos) << "names are recorded as the points they stood for";
        EXPECT_NE(recording.find("\ndown "), std::string::npos);

        ProgramRun replayed = program::runWedding(
            std::string(c.replayArgs) + " --script " + (dir / "recorded.script").string(), dir / "replayed");
        ASSERT_EQ(replayed.status, 0) << replayed.err;
        std::vector<std::string> want = inputDriven(recorded.trace), got = inputDriven(replayed.trace);
        ASSERT_GT(want.size(), 20u);
        EXPECT_EQ(got, want);
    }
}

}  // namespace
