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
#include "levels/Levels.h"
#include "menus/MainMenu.h"
#include "shell/Screens.h"

namespace {

using parents_test::ParentsTest;
using CornerTest = ParentsTest;

engine::RecordingBackend& audioDevice() {
    return *static_cast<engine::RecordingBackend*>(engine::AudioEngine::instance().backend());
}

TEST_F(CornerTest, EachLevelsPictureStartsThatLevelAsThePopupsButtonsDo) {
    const auto list = levels::all();
    for (const LevelEntry* level : list) {
        SCOPED_TRACE(level->sceneName);
        const int n = level->number;
        engine::Director::instance().reset();
        launch();
        step(3.0);
        openCorner();
        clearEvents();
        const engine::Vec2 another = centreOf("level" + std::to_string(n % static_cast<int>(list.size()) + 1));
        tap("level" + std::to_string(n));
        EXPECT_EQ(events("effect", "file", "sounds/selection.mp3").size(), 1u);
        tap(another);
        step(0.6);
        EXPECT_EQ(screen(), level->sceneName) << "the first touch wins; the corner hears no more";
        clearEvents();
        tap(engine::Vec2(480, 320));
        EXPECT_FALSE(events("log", "text", " __ 1  __ e = 0").empty()) << "the level hears its touches";
    }
}

// A level added to the list is in the corner with nothing more written: the
// row holds as many as the table of screens lists, each in its band, none
// over another, and a touch starts that level by its number.
TEST_F(CornerTest, TheRowHoldsEveryLevelTheTableListsAndStartsEachByItsNumber) {
    static int asked = 0;
    struct Stub {
        static engine::RefPtr<engine::Scene> level(int number) {
            asked = number;
            auto scene = engine::Scene::create();
            scene->setScreenName("level " + std::to_string(number));
            return scene;
        }
    };
    const auto real = levels::all();
    for (int count : {1, 5, 8}) {
        SCOPED_TRACE(std::to_string(count) + " levels");
        std::vector<screens::LevelCard> cards;
        for (int n = 1; n <= count; ++n) cards.push_back({n, real[static_cast<std::size_t>(n - 1) % real.size()]->cornerPicture});
        engine::Director::instance().reset();
        launch();
        step(3.0);
        screens::setTable({.mainMenu = &MainMenu::createScene, .level = &Stub::level, .levels = cards});
        openCorner();
        float right = 20;  // the band's left edge
        for (int n = 1; n <= count; ++n) {
            const engine::Node* picture = node("level" + std::to_string(n));
            ASSERT_NE(picture, nullptr) << n;
            const engine::Rect box = picture->boundingBox();
            EXPECT_GT(box.minX(), right) << n << " lies over the one before it";
            EXPECT_GT(box.minY(), 366) << n;
            EXPECT_LT(box.maxY(), 536) << n;
            right = box.maxX();
        }
        EXPECT_LT(right, 940) << "the last one is in the band";
        asked = 0;
        tap("level" + std::to_string(count));
        step(0.6);
        EXPECT_EQ(asked, count);
        EXPECT_EQ(screen(), "level " + std::to_string(count));
        screens::installGameTable();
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
