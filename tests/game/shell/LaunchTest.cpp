#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/settings/SettingsStore.h"
#include "support/Harness.h"

namespace {

using harness::GameTest;
using Launch = GameTest;

std::vector<std::string> only(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    std::vector<std::string> out;
    for (const auto& l : lines)
        for (const auto& w : wanted)
            if (l == w) out.push_back(l);
    return out;
}

TEST_F(Launch, MainMenuIsBuiltBeforeTheFiveKeysAreReset) {
    launch();
    EXPECT_EQ(screen(), "MainMenu");
    auto order = only(timeline({"setting", "host"}),
                      {"setting:dDone=true", "host:showAd(1)", "setting:downloadBigBanner=false",
                       "setting:downloadmoreapps=false", "setting:dDone=false", "setting:expertLevel=0",
                       "setting:exitVisible=false"});
    EXPECT_EQ(order, (std::vector<std::string>{"setting:dDone=true", "host:showAd(1)",
                                               "setting:downloadBigBanner=false", "setting:downloadmoreapps=false",
                                               "setting:dDone=false", "setting:expertLevel=0",
                                               "setting:exitVisible=false"}));
    // After launch the stored value is false until the main menu is built again.
    EXPECT_FALSE(setting("dDone", true));
}

TEST_F(Launch, DDoneLeftTrueByTheLastRunSkipsTheMoreAppsRequest) {
    engine::SettingsStore::instance().setBool("dDone", true);
    clearEvents();
    launch();
    EXPECT_TRUE(events("setting", "key", "dDone").size() == 1u);  // only launch's reset to false
    EXPECT_FALSE(setting("dDone", true));
}

// Regression: a quit through the exit dialog leaves the persisted gate closed,
// and nothing opened it again, so the next run's sound button was dead.
TEST_F(Launch, OpensTheTouchGateLeftClosedByTheLastRun) {
    engine::SettingsStore::instance().setBool("touchState", false);
    launch();
    EXPECT_TRUE(setting("touchState", false));
}

TEST_F(Launch, BackgroundFreezesTheSceneAndForegroundResumesIt) {
    launch();
    step(1.0);
    double before = now();
    engine::Application::instance()->applicationDidEnterBackground();
    stepFrames(30);
    EXPECT_EQ(now(), before);
    engine::Application::instance()->applicationWillEnterForeground();
    stepFrames(30);
    EXPECT_GT(now(), before);
    EXPECT_EQ(screen(), "MainMenu");
}

}  // namespace
