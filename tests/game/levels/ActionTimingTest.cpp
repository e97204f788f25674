// The game's timed chains on the engine's one rule: a chain takes its first
// step in the frame it starts (by a touch, a callback or a scene entering) and
// a wait of d seconds ends on the first frame at or after d after that frame.
#include <string>

#include "levels/decoration/GamePlaySceneDecoration.h"
#include "levels/shopping/GamePlaySceneShopping.h"
#include "levels/shopping/ShoppingTimings.h"
#include "support/Harness.h"

namespace {

constexpr double kFrame = 1.0 / 30;

class ActionTimingTest : public harness::GameTest {
protected:
    // The time of the first event of a kind with field `key` = `value`; -1 if none.
    double firstAt(const std::string& ev, const std::string& key, const std::string& value) const {
        auto all = events(ev, key, value);
        return all.empty() ? -1 : all.front().t;
    }
};

TEST_F(ActionTimingTest, TheAdOverlayOfASceneEnteringShowsTheInterstitialThreeFramesLater) {
    runScene(GamePlaySceneDecoration::createScene());
    step(1.0);
    clearEvents();
    tap(centreOf("frameNext"));  // on to the make-up, which starts the interstitial as it enters
    step(1.0);
    ASSERT_EQ(screen(), "GamePlaySceneMakeUp");
    const double loaded = firstAt("host", "method", "loadAd");
    ASSERT_GE(loaded, 0);
    double shownAd = -1, cleared = -1;
    for (const auto& e : events("host", "method", "showAd"))
        if (e.get("arg") == "2") shownAd = e.t;
    for (const auto& e : events("setting", "key", "isOnLoading"))
        if (e.get("value") == "false") cleared = e.t;
    EXPECT_NEAR(shownAd - loaded, 3 * kFrame, 1e-3) << "wait 0.1 s: 3 frames, not 2";
    EXPECT_NEAR(cleared - loaded, kFrame, 1e-3) << "the 0.0001 s wait ends on the next frame, not the same";
}

TEST_F(ActionTimingTest, AChainStartedByATouchTakesItsFirstStepAtTheTouch) {
    runScene(GamePlaySceneShopping::createScene());
    step(shopping::timing::kEntranceSec + 0.2);  // the entrance arms the tape
    const engine::Vec2 tape = centreOf("tape"), girl = centreOf("dummyGirl");
    down(tape);
    stepFrames(1);
    clearEvents();
    const double dropAt = now();
    move(girl);  // the drop starts the measurement chain
    const double measured = firstAt("effect", "file", "sounds/shopping/measurement-done.mp3");
    EXPECT_NEAR(measured, dropAt, 1e-3) << "played in the frame of the touch, not the next";
    up(girl);
    step(2.1);
    // Two seconds after the drop, to the frame, the next tape comes.
    bool voiced = false;
    for (const auto& e : events("effect"))
        if (e.get("file").rfind("sounds/expressions/", 0) == 0) {
            EXPECT_NEAR(e.t, dropAt + 2.0, 1e-3);
            voiced = true;
        }
    EXPECT_TRUE(voiced);
}

}  // namespace
