#include <string>
#include <vector>

#include "common/SceneSetup.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

namespace {

using harness::GameTest;
using engine::Touch;

// A screen whose handlers log their phase; it claims every touch.
class LoggingScreen : public engine::Layer {
public:
    std::vector<std::string> calls;
    bool onTouchBegan(const Touch&) { return calls.emplace_back("began"), true; }
    void onTouchMoved(const Touch&) { calls.emplace_back("moved"); }
    void onTouchEnded(const Touch&) { calls.emplace_back("ended"); }
    void onTouchCancelled(const Touch&) { calls.emplace_back("cancelled"); }
};

class SceneSetupTest : public GameTest {
protected:
    engine::EventDispatcher& dispatcher() { return engine::Director::instance().eventDispatcher(); }

    // Runs a scene holding a logging screen under a second one that also listens.
    LoggingScreen* screenOver(LoggingScreen*& under) {
        auto scene = engine::Scene::create();
        auto back = engine::createNode<LoggingScreen>();
        auto front = engine::createNode<LoggingScreen>();
        under = back.get();
        LoggingScreen* screen = front.get();
        scene->addChild(back, 0);
        scene->addChild(front, 1);
        runScene(scene);
        listenToTouches(under, &LoggingScreen::onTouchBegan, &LoggingScreen::onTouchMoved,
                        &LoggingScreen::onTouchEnded);
        return screen;
    }
};

// The touch listener swallows what the screen claims, and a cancelled touch reaches
// onTouchEnded unless the screen names its own cancel handler (the make-up level does).
TEST_F(SceneSetupTest, SwallowsWhatItClaimsAndEndsCancelsUnlessTheScreenHasItsOwn) {
    const struct {
        bool ownCancel;
        std::vector<std::string> calls;
    } cases[] = {
        {false, {"began", "moved", "ended"}},
        {true, {"began", "moved", "cancelled"}},
    };
    for (const auto& c : cases) {
        LoggingScreen* under = nullptr;
        LoggingScreen* screen = screenOver(under);
        if (c.ownCancel)
            listenToTouches(screen, &LoggingScreen::onTouchBegan, &LoggingScreen::onTouchMoved,
                            &LoggingScreen::onTouchEnded, &LoggingScreen::onTouchCancelled);
        else
            listenToTouches(screen, &LoggingScreen::onTouchBegan, &LoggingScreen::onTouchMoved,
                            &LoggingScreen::onTouchEnded);
        dispatcher().dispatchTouchBegan(0, {10, 10});
        dispatcher().dispatchTouchMoved(0, {12, 10});
        dispatcher().dispatchTouchCancelled(0, {12, 10});
        EXPECT_EQ(screen->calls, c.calls) << "own cancel handler: " << c.ownCancel;
        EXPECT_TRUE(under->calls.empty()) << "the claimed touch is swallowed";
        EXPECT_TRUE(dispatcher().isAccelerometerEnabled());
    }
}

}  // namespace
