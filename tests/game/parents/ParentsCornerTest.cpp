// The corner behind the gate: a level started from its picture, the furthest
// level marked, the sound choices (all sound off silencing every screen) and
// help for the youngest, each kept across a restart.
#include "common/Screens.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "game/parents/ParentsFixture.h"

namespace {

using parents_test::ParentsTest;
using CornerTest = ParentsTest;

const char* const kLevelScreens[] = {"GamePlaySceneShopping", "GamePlaySceneBreakfast", "GamePlaySceneDecoration",
                                     "GamePlaySceneMakeUp", "GamePlaySceneWedding"};

engine::RecordingBackend& audioDevice() {
    return *static_cast<engine::RecordingBackend*>(engine::AudioEngine::instance().backend());
}

TEST_F(CornerTest, EachLevelsPictureStartsThatLevelAsThePopupsButtonsDo) {
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        engine::Director::instance().reset();
        launch();
        step(3.0);
        openCorner();
        clearEvents();
        const engine::Vec2 another = centreOf("level" + std::to_string(n % 5 + 1));
        tap("level" + std::to_string(n));
        EXPECT_EQ(events("effect", "file", "sounds/selection.mp3").size(), 1u);
        tap(another);
        step(0.6);
        EXPECT_EQ(screen(), kLevelScreens[n - 1]) << "the first touch wins; the corner hears no more";
        clearEvents();
        tap(engine::Vec2(480, 320));
        EXPECT_FALSE(events("log", "text", " __ 1  __ e = 0").empty()) << "the level hears its touches";
    }
}

TEST_F(CornerTest, TheFurthestLevelStartedIsMarkedWithoutATraceLine) {
    launch();
    screens::level(3);
    screens::level(2);
    EXPECT_EQ(settingInt("parentsLevelReached", 0), 3);
    EXPECT_TRUE(events("setting", "key", "parentsLevelReached").empty()) << "the story's trace stays its own";
    step(3.0);
    openCorner();
    ASSERT_NE(node("reached"), nullptr);
    EXPECT_FLOAT_EQ(node("reached")->position().x, node("level3")->position().x);
}

TEST_F(CornerTest, HomeAndTheBackKeyLeadBackToTheMainMenu) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "home");
        engine::Director::instance().reset();
        launch();
        step(3.0);
        openCorner();
        if (byKey) backKey();
        else tap("parentsHome");
        step(0.6);
        EXPECT_EQ(screen(), "MainMenu");
    }
}

// Each choice as the corner shows it and as the store keeps it, before and after a restart.
TEST_F(CornerTest, SoundChoicesAndHelpStayChosenAcrossARestart) {
    struct Case {
        const char* button;
        bool soundState, allOff, muted;
    };
    for (const Case& c : {Case{"soundNone", false, true, true}, Case{"soundMusicOff", false, false, false},
                          Case{"soundAll", true, false, false}}) {
        SCOPED_TRACE(c.button);
        engine::Director::instance().reset();
        launch();
        step(3.0);
        openCorner();
        tap(c.button);
        tap("help");
        for (int restart = 0; restart < 2; ++restart) {
            EXPECT_EQ(setting("soundState", !c.soundState), c.soundState);
            EXPECT_EQ(setting("parentsAllSoundOff", !c.allOff), c.allOff);
            EXPECT_EQ(engine::AudioEngine::instance().isMuted(), c.muted);
            EXPECT_FLOAT_EQ(node("chosen")->position().x, node(c.button)->position().x);
            // A restart: the store as it was, everything else new.
            engine::Director::instance().reset();
            engine::AudioEngine::instance().setMuted(false);
            launch();
            step(3.0);
            openCorner();
        }
        EXPECT_TRUE(setting("parentsHelp", false));
        tap("help");  // back off for the next case
    }
    EXPECT_FALSE(setting("parentsHelp", false));
}

TEST_F(CornerTest, HelpIsOffUntilItsSwitchIsTouched) {
    launch();
    step(3.0);
    openCorner();
    EXPECT_EQ(static_cast<engine::Sprite*>(node("help"))->texture()->name(), "parents/helpOff.png");
    tap("help");
    EXPECT_TRUE(setting("parentsHelp", false));
    EXPECT_EQ(static_cast<engine::Sprite*>(node("help"))->texture()->name(), "parents/helpOn.png");
}

// All sound off: not an effect, not a voice, not the music, in any screen,
// whatever the sound button says; the game's own calls go on as before.
TEST_F(CornerTest, AllSoundOffPlaysNothingInAnyScreen) {
    launch();
    step(3.0);
    openCorner();
    tap("soundNone");
    const long long before = audioDevice().startedEffectCount();
    tap("level1");
    step(40.0);  // the tailor shop's entrance, its voices and sounds
    clearEvents();
    tap(engine::Vec2(40, 290));  // the level's sound button: music on, as the game sees it
    step(2.0);
    EXPECT_TRUE(setting("soundState", false));
    engine::Director::instance().replaceScene(screens::mainMenu());
    step(4.0);  // the menu's welcome
    EXPECT_FALSE(events("effect").empty()) << "the game asked for its sounds";
    EXPECT_EQ(audioDevice().startedEffectCount(), before) << "none was started";
    EXPECT_FLOAT_EQ(audioDevice().music().volume, 0.0f);
}

}  // namespace
