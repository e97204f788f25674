// A screen owns its sounds: what a screen that is being left may still play,
// what stops when, and the outside check of the same over a trace.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/Music.h"
#include "common/VoiceLines.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"
#include "support/ScreenSoundsCheck.h"

namespace {

using harness::GameTest;

// A bare screen: a scene holding a layer with its own sound service.
struct Screen {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::RefPtr<engine::Layer> layer = engine::Layer::create();
    // Built from the layer above, so `layer` must stay declared before it: members are initialised
    // in the order they are declared.
    Music music{layer.get()};
    explicit Screen(const char* name) {
        scene->setScreenName(name);
        scene->addChild(layer);
    }
};

class ScreenSoundsTest : public GameTest {
protected:
    // Matches any part of the path, so a caller names enough of it to be unambiguous: "1.mp3"
    // alone would fit both expressions/1.mp3 and popUp/1.mp3.
    bool sounding(const char* file) const {
        const auto all = effectsSounding();
        return std::any_of(all.begin(), all.end(), [file](const std::string& p) { return p.find(file) != p.npos; });
    }
};

// Looks at three moments: right after the change is asked for, with no time stepped; 0.2 s later,
// with both screens alive; and 0.7 s later, when B must be the current screen.
TEST_F(ScreenSoundsTest, ALeftScreenStartsNothingItsLoopsAndVoiceStopAtOnceAndTheRestWhenItHasGone) {
    Screen a("A"), b("B");
    runScene(a.scene);
    a.music.playbackGroundMusic("bg.mp3");
    a.music.playEffect("sounds/grander.mp3", true);
    a.music.playEffect("sounds/when-sparkles-drop.mp3");
    a.music.playEffect("sounds/expressions/1.mp3");
    a.music.playEffect("sounds/selection.mp3");  // the click of the button that leaves
    // The change goes through A's own music service, not the fixture's runScene, and the checks
    // that follow expect that call itself to have silenced the loop and the voice.
    a.music.runScene(b.scene);

    EXPECT_FALSE(sounding("grander.mp3")) << "a loop stops as the screen begins to be left";
    EXPECT_FALSE(sounding("expressions/1.mp3")) << "and its voice line";
    EXPECT_TRUE(sounding("selection.mp3")) << "a click it just made is let finish";
    EXPECT_TRUE(sounding("when-sparkles-drop.mp3"));
    // Drops the effect events of A's first sounds, so that the check after the step sees just what
    // was asked for during the leave.
    clearEvents();
    EXPECT_EQ(a.music.playEffect("sounds/knife.mp3", true), 0u);
    EXPECT_EQ(a.music.playEffect("sounds/Deco/1.mp3"), 0u);
    // Its 0.1 s delay runs out inside the 0.2 s step, so a delayed sound that slipped through
    // would show up in the events.
    a.music.playEffectWithDelay("sounds/save.mp3", 0.1, a.layer.get());
    step(0.2);  // into the fade: both screens play on
    EXPECT_TRUE(events("effect").empty()) << "nothing of the screen being left starts";

    // Started while A's click still sounds: stopping every effect when A goes, instead of A's
    // alone, would silence these too and fail the checks on B's sounds below.
    EXPECT_NE(b.music.playEffect("sounds/camera.mp3"), 0u) << "the screen coming in plays during the fade";
    EXPECT_NE(b.music.playEffect("sounds/popUp/1.mp3"), 0u);
    EXPECT_TRUE(sounding("selection.mp3"));
    step(0.5);
    ASSERT_EQ(screen(), "B");
    EXPECT_FALSE(sounding("selection.mp3")) << "what the old screen started stops once it has gone";
    EXPECT_FALSE(sounding("when-sparkles-drop.mp3"));
    EXPECT_TRUE(sounding("camera.mp3")) << "the new screen's sounds are its own";
    EXPECT_TRUE(sounding("popUp/1.mp3"));
    EXPECT_TRUE(engine::AudioEngine::instance().isBackgroundMusicPlaying()) << "the music keeps its own rules";
}

TEST(VoiceTable, EveryLineTheAssetBuildMakesIsAVoiceAndNothingElseIs) {
    // The speech check of the asset build lists every voice line it made: each file on a line of its own.
    std::ifstream report(WEDDING_SPEECH_CHECK);
    ASSERT_TRUE(report) << WEDDING_SPEECH_CHECK;
    int lines = 0;
    for (std::string line; std::getline(report, line);) {
        std::istringstream words(line);
        std::string file, more;
        // Keeps a line that is one word starting with "sounds/"; blank lines, other text and a
        // path followed by a second word are skipped.
        if (!(words >> file) || file.rfind("sounds/", 0) != 0 || (words >> more)) continue;
        EXPECT_TRUE(voice::isVoiceLine(file.c_str())) << file;
        ++lines;
    }
    // Without this, a report with no matching line would pass with nothing checked.
    EXPECT_GT(lines, 0) << "the asset build's voice lines";
    // popUpCome.mp3 begins like the popUp folder's name, so matching on "sounds/popUp" without the
    // slash would wrongly take it for a voice.
    for (const char* effect : {"sounds/selection.mp3", "sounds/updated/selection.mp3", "sounds/grander.mp3",
                               "sounds/popUpCome.mp3", "sounds/shopping/machine.mp3"})
        EXPECT_FALSE(voice::isVoiceLine(effect)) << effect;
    EXPECT_TRUE(voice::isVoiceLine("welcome.mp3")) << "named through the search path";
}

// The outside check, on small traces that each hold one fault or none.
TEST(ScreenSoundsCheck, FindsAnEffectAfterItsScreenBeganToBeLeftAndALoopIntoTheNextScreen) {
    using nlohmann::json;
    // A braced list of pairs that each start with a string becomes a JSON object, here and in the
    // table's inline events.
    const json sceneA = {{"ev", "scene"}, {"name", "A"}, {"screen", 1}};
    const json leaveA = {{"ev", "leave"}, {"name", "A"}, {"screen", 1}};
    const json sceneB = {{"ev", "scene"}, {"name", "B"}, {"screen", 2}};
    const json loopA = {{"ev", "effect"}, {"file", "x"}, {"loop", true}, {"id", 7}, {"screen", 1}};
    const json clickA = {{"ev", "effect"}, {"file", "c"}, {"loop", false}, {"id", 8}, {"screen", 1}};
    const json clickB = {{"ev", "effect"}, {"file", "c"}, {"loop", false}, {"id", 9}, {"screen", 2}};
    struct Case {
        const char* what;
        std::vector<json> trace;
        size_t faults;
    };
    // Loop 7 belongs to screen 1, so a stop for id 7, for screen 1 or for all effects clears it
    // before B's scene event, while a stop for screen 2 leaves it running and counts as one fault.
    // The last row's effect carries no screen at all.
    const Case cases[] = {
        {"a clean change", {sceneA, loopA, clickA, leaveA, {{"ev", "effect-stop"}, {"id", 7}}, sceneB, clickB}, 0},
        {"the loop stopped with every effect", {sceneA, loopA, leaveA, {{"ev", "effects-stop-all"}}, sceneB}, 0},
        {"the loop stopped with its screen's", {sceneA, loopA, leaveA, {{"ev", "effects-stop"}, {"screen", 1}}, sceneB}, 0},
        {"another screen's stop", {sceneA, loopA, leaveA, {{"ev", "effects-stop"}, {"screen", 2}}, sceneB}, 1},
        {"a loop into the next screen", {sceneA, loopA, leaveA, sceneB, clickB}, 1},
        {"a sound after the leave", {sceneA, leaveA, clickA, sceneB}, 1},
        {"nobody's sound", {sceneA, {{"ev", "effect"}, {"file", "c"}, {"loop", false}, {"id", 3}}}, 1},
    };
    for (const Case& c : cases) {
        const story::ScreenSoundsCheck check = story::checkScreenSounds(c.trace);
        EXPECT_EQ(check.faults.size(), c.faults) << c.what;
    }
}

}  // namespace
