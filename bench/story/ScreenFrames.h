#pragma once
// Frame cost at each screen's busiest moment: a survey plays the story once
// and finds, per screen, the frame that draws the most quads; each round then
// plays the story again up to just before it and times a window of frames
// through the engine (input, Director::stepFrame, Renderer::draw), each
// followed by the same frame's sprites drawn by the bare yardstick on the same
// renderer.

#include <map>
#include <string>
#include <vector>

namespace engine {
class Display;
}

namespace bench {

struct BusiestMoment {
    long long frame = 0;  // frames since launch
    int quads = 0;
    double gameSec = 0;
    std::string over;     // for the popup: the level it was over
};

struct FrameCost {
    double engineMs = 0, bareMs = 0;  // medians of the rounds, per frame
    int quads = 0;                    // the busiest frame's
    int drawCalls = 0;                // the engine's, in the last timed frame
};

// Plays the story once (no drawing) and returns, per screen (see screenOf), its busiest frame.
std::map<std::string, BusiestMoment> surveyStory(const std::string& assetRoot, const std::string& dataDir);

// Times `windowFrames` frames from half of them before the moment, `rounds` times, engine and bare in turn.
// With a shots folder, writes the last frame of each way as <screen>-engine.png and <screen>-bare.png.
FrameCost measureFrames(engine::Display& display, const std::string& assetRoot, const std::string& dataDir,
                        const std::string& screen, const BusiestMoment& moment, int rounds, int windowFrames,
                        const std::string& shotsDir);

}  // namespace bench
