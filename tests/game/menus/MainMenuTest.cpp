/*
 * Checks the main menu's timed intro, how its buttons answer, and what a second and third entry
 * do. Each test launches the program, moves time on with step() or stepFrames(), and compares
 * recorded events or the screen name. The clock is never reset within a test, so the steps add up
 * from the launch.
 */
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "shell/Screens.h"
#include "support/Harness.h"

namespace {

using harness::GameTest;
using MainMenuTest = GameTest;

TEST_F(MainMenuTest, IntroPlaysInOrderAndReadiesTheTitle) {
    launch();
    step(0.4);
    EXPECT_TRUE(events("effect", "file", "sounds/welcome.mp3").empty());
    // The welcome sound falls between 0.4 s and 0.55 s; the entrance animations have started by
    // 0.95 s and both .ani ones by 2.95 s.
    step(0.15);
    EXPECT_EQ(events("effect", "file", "sounds/welcome.mp3").size(), 1u);
    step(0.4);
    auto anims = timeline({"anim"});
    // The list is captured by reference, so the refill further down is what the later checks
    // search.
    auto has = [&](const std::string& line) { return std::find(anims.begin(), anims.end(), line) != anims.end(); };
    EXPECT_TRUE(has("anim:moreFun.inComing"));
    EXPECT_TRUE(has("anim:title.inComing"));
    EXPECT_TRUE(has("anim:playBtn.inComing"));
    EXPECT_FALSE(has("anim:playBtn.ani"));
    step(2.0);
    anims = timeline({"anim"});
    EXPECT_TRUE(has("anim:playBtn.ani"));
    EXPECT_TRUE(has("anim:title.ani"));
}

TEST_F(MainMenuTest, TitleTapsWaitForTheIntroAndThenTwoSeconds) {
    launch();
    step(0.7);
    clearEvents();
    tap("title");
    EXPECT_TRUE(events("effect", "file", "welcome.mp3").empty()) << "title not ready during the intro";
    step(3.0);
    tap("title");
    step(0.5);
    // This tap, 0.5 s after the one that played, is swallowed; the next comes 2.5 s after it and
    // is heard.
    tap("title");
    EXPECT_EQ(events("effect", "file", "welcome.mp3").size(), 1u);
    step(2.0);
    tap("title");
    EXPECT_EQ(events("effect", "file", "welcome.mp3").size(), 2u);
}

TEST_F(MainMenuTest, PlayClosesTheGateSilencesTheMenuAndStartsLevelOne) {
    launch();
    step(3.0);
    clearEvents();
    tap("playBtn");
    EXPECT_EQ(events("effect", "file", "sounds/selection.mp3").size(), 1u);
    auto gate = events("setting", "key", "touchState");
    ASSERT_FALSE(gate.empty());
    EXPECT_EQ(gate.front().get("value"), "false");
    // The menu's listeners are gone: neither the back key nor the sound button reacts.
    backKey();
    EXPECT_TRUE(events("setting", "key", "exitVisible").empty());
    tap(engine::Vec2(770, 45));
    EXPECT_TRUE(events("setting", "key", "soundState").empty());
    step(0.6);
    EXPECT_EQ(screen(), "GamePlaySceneShopping");
}

TEST_F(MainMenuTest, ReturningHomeAgainAsksForMoreAppsOnlyOnce) {
    launch();
    clearEvents();
    // The launch has already shown the menu once, so this is the second entry. It writes dDone,
    // and the third finds nothing left to write.
    engine::Director::instance().replaceScene(screens::mainMenu());
    stepFrames(2);
    EXPECT_EQ(events("setting", "key", "dDone").size(), 1u);
    EXPECT_EQ(events("host", "method", "showAd").size(), 1u);
    clearEvents();
    engine::Director::instance().replaceScene(screens::mainMenu());
    stepFrames(2);
    EXPECT_TRUE(events("setting", "key", "dDone").empty());
}

}  // namespace
