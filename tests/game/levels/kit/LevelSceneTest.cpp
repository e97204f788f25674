// The level base's one way back for a let-go thing (sendBack), in its three
// forms: the level runs what follows, the thing runs it once home, or the
// scene stays locked while the thing glides home and its invitation plays
// again. What follows must come when the form says, and only the level's
// survives the thing being picked up again (its actions stopped) on the way.
#include <string>

#include "common/SceneSetup.h"
#include "engine/actions/Dsl.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "levels/kit/LevelScene.h"
#include "support/Harness.h"

namespace {

using engine::Vec2;

constexpr Vec2 kHome{100, 100}, kLetGo{400, 300};

class BareLevel : public LevelScene {
public:
    BareLevel() : LevelScene({}) {}
    static engine::RefPtr<engine::Scene> createScene() { return newScene<BareLevel>(); }
    using LevelScene::sendBack;
    using LevelScene::Then;

    engine::Node* thing = nullptr;
    engine::Timeline* invitation = nullptr;

private:
    void build() override {
        auto popup = engine::LayoutLoader::load("popUp.csb");
        root_ = popup.get();
        addChild(popup);
        invitation = restingTimeline("popUp.csb", root_);
        auto t = engine::Node::create();
        thing = t.get();
        addChild(t);
    }
    void playEntrance() override {}
};

class LevelSceneTest : public harness::GameTest {
protected:
    BareLevel* start() {
        runScene(BareLevel::createScene());
        auto* level = dynamic_cast<BareLevel*>(scene()->children().front().get());
        level->thing->setPosition(kLetGo);
        return level;
    }
    // The call step that notes when what follows came.
    engine::FinitePtr noteThen() {
        return engine::actions::call([this] { thenAt = now(); });
    }
    double thenAt = -1;
};

TEST_F(LevelSceneTest, ALetGoThingGlidesHomeAndWhatFollowsComesWhenItsWaySays) {
    constexpr double kFrame = 1.0 / 30;
    const struct {
        const char* name;
        BareLevel::Then runs;
        bool pickedUpOnTheWay;  // its actions stopped halfway
        double thenAfter;       // seconds after the let-go, or < 0: never
    } cases[] = {
        {"run by the level: after thenSec", BareLevel::Then::OnLevel, false, 0.3},
        {"run by the thing: after the glide and thenSec", BareLevel::Then::AfterGlide, false, 0.5},
        {"picked up on the way, the level's still comes", BareLevel::Then::OnLevel, true, 0.3},
        {"picked up on the way, the thing's does not", BareLevel::Then::AfterGlide, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BareLevel* level = start();
        thenAt = -1;
        const double letGo = now();
        level->sendBack(level->thing, kHome, 0.2, 0.3, noteThen(), c.runs);
        if (c.pickedUpOnTheWay) {
            step(0.1);
            level->thing->stopAllActions();
        }
        step(1.0);
        if (c.thenAfter < 0) {
            EXPECT_LT(thenAt, 0);
            continue;
        }
        EXPECT_NEAR(thenAt - letGo, c.thenAfter, kFrame / 2);
        if (!c.pickedUpOnTheWay) {
            EXPECT_EQ(level->thing->position(), kHome);
        }
    }
}

TEST_F(LevelSceneTest, TheLockedWayHoldsTouchesUntilTheThingIsHomeAndInvitesAgain) {
    BareLevel* level = start();
    clearEvents();
    level->sendBack(level->thing, kHome, level->invitation, "popCome");
    EXPECT_TRUE(level->sceneLocked());
    step(LevelScene::kLockedHomeSec);
    EXPECT_EQ(level->thing->position(), kHome);
    EXPECT_TRUE(level->sceneLocked()) << "still locked a little after it is home";
    EXPECT_TRUE(events("anim", "name", "popCome").empty());
    step(LevelScene::kLockedReturnSec - LevelScene::kLockedHomeSec);
    EXPECT_FALSE(level->sceneLocked());
    const auto invited = events("anim", "name", "popCome");
    ASSERT_EQ(invited.size(), 1u);
    EXPECT_EQ(invited.front().get("loop"), "true");
}

}  // namespace
