/*
 * Follows an interstitial request from loadInterAd() to the host calls, settings and overlay it
 * leaves behind. start() runs a scene with an empty layer, shows ad 1 and hands the layer to the
 * loader; the tests then step time and compare the ordered calls from adCalls(). The useCase
 * setting decides whether a load leads to a show, so it is stored before start().
 */
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "promotion/Root.h"
#include "promotion/loadAd.h"
#include "support/Harness.h"

namespace {

using harness::GameTest;

class LoadAdTest : public GameTest {
protected:
    // The ad calls in order (the bridge's one-time identifier call left out).
    std::vector<std::string> adCalls() const {
        std::vector<std::string> out;
        // rfind() from position 0 can match only at the start of the line, which makes it a prefix
        // test.
        for (const auto& line : timeline({"host"}))
            if (line.rfind("host:getUniqueID", 0) != 0) out.push_back(line);
        return out;
    }

    loadAd ad;
    engine::Layer* layer = nullptr;

    void start() {
        auto s = engine::Scene::create();
        auto l = engine::Layer::create();
        layer = l.get();
        s->addChild(l);
        runScene(s);
        Root::getInstance()->showAds(1);  // as the make-up level does first
        ad.loadInterAd(layer, nullptr);
    }
};

TEST_F(LoadAdTest, DefaultUseCaseLoadsThenShowsTheInterstitial) {
    start();
    EXPECT_TRUE(setting("isOnLoading", false));
    step(0.05);
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"host:showAd(1)", "host:loadAd(2)"}));
    // The show arrives between 0.05 s and 0.15 s and brings isOnLoading back to false.
    step(0.1);
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"host:showAd(1)", "host:loadAd(2)", "host:showAd(2)"}));
    EXPECT_FALSE(setting("isOnLoading", true));
    EXPECT_EQ(settingInt("load", 5), 0);
    step(0.3);
    EXPECT_TRUE(setting("BigBannerload", false));
    EXPECT_EQ(layer->childCount(), 0u) << "the overlay removed itself";
}

TEST_F(LoadAdTest, OtherUseCaseLoadsButNeverShows) {
    engine::SettingsStore::instance().setInt("useCase", 3);
    start();
    step(1.0);
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"host:showAd(1)", "host:loadAd(2)"}));
    EXPECT_TRUE(setting("isOnLoading", false));
}

}  // namespace
