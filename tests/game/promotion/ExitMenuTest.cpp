#include <algorithm>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "levels/breakfast/BreakfastTimings.h"
#include "levels/breakfast/GamePlaySceneBreakfast.h"
#include "levels/wedding/GamePlaySceneWedding.h"
#include "support/Harness.h"

namespace {

using harness::GameTest;
using ExitDialog = GameTest;

TEST_F(ExitDialog, BackOpensAndClosesAndTheGateReopensLater) {
    launch();
    step(0.5);
    backKey();  // within the first second: keys are not held back
    EXPECT_TRUE(setting("exitVisible", false));
    EXPECT_FALSE(setting("touchState", true));
    EXPECT_FALSE(events("anim", "name", "exitIn").empty());

    step(1.0);
    backKey();
    EXPECT_FALSE(setting("exitVisible", true));
    EXPECT_FALSE(events("anim", "name", "exitOut").empty());
    step(1.4);
    EXPECT_FALSE(setting("touchState", true)) << "the gate stays closed for 1.5 s";
    step(0.2);
    EXPECT_TRUE(setting("touchState", false));
}

TEST_F(ExitDialog, NoClosesAndYesEndsWithStatusZero) {
    launch();
    step(1.5);
    backKey();
    step(1.0);  // let "exitIn" bring the buttons in
    tap("no");
    EXPECT_TRUE(setting("exitVisible", false)) << "written false 0.1 s later";
    step(0.15);
    EXPECT_FALSE(setting("exitVisible", true));
    EXPECT_FALSE(engine::Director::instance().hasEnded());

    step(1.0);
    backKey();
    step(1.0);
    tap("yes");
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    EXPECT_EQ(engine::Director::instance().exitCode(), 0);
    EXPECT_FALSE(setting("exitVisible", true));
}

TEST_F(ExitDialog, ButtonsAreOutOfReachWhileClosed) {
    launch();
    step(1.5);
    tap("yes");
    tap("no");
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    EXPECT_TRUE(events("setting", "key", "exitVisible").size() == 1u);  // only launch's reset
}

// A close cancels an earlier close's timer: back, back, back leaves the dialog
// open with the gate closed, so the sound button under it stays inert.
TEST_F(ExitDialog, BackThreeTimesKeepsTheGateClosedUnderTheOpenDialog) {
    launch();
    step(1.5);
    backKey();
    step(0.3);
    backKey();
    step(0.3);
    backKey();
    ASSERT_TRUE(setting("exitVisible", false));
    step(2.0);
    EXPECT_FALSE(setting("touchState", true)) << "the first close's timer is gone";
    clearEvents();
    tap(engine::Vec2(770, 45));  // the sound button
    EXPECT_TRUE(events("setting", "key", "soundState").empty());
    backKey();
    step(1.4);
    EXPECT_FALSE(setting("touchState", true));
    step(0.2);
    EXPECT_TRUE(setting("touchState", false)) << "1.5 s after the last close";
}

// While the dialog shows, a touch on its panel is the dialog's alone: the play
// button under it does not start level 1.
TEST_F(ExitDialog, TheMainMenuUnderTheOpenDialogTakesNoTouchOnItsPanel) {
    launch();
    step(3.0);
    backKey();
    step(1.0);
    auto box = [this](const char* name) {
        engine::Node* n = node(name);
        return n->parent()->nodeToWorldTransform().apply(n->boundingBox());
    };
    const engine::Rect yes = box("yes"), no = box("no"), play = box("playBtn");
    const engine::Vec2 gap{(yes.maxX() + no.minX()) / 2, no.midY()};
    const engine::Vec2 leftOfNo{no.minX() + no.size.width / 4, no.midY()};
    ASSERT_TRUE(play.containsPoint(gap) && play.containsPoint(leftOfNo)) << "the play button lies under both";
    tap(gap);
    step(0.6);
    EXPECT_TRUE(setting("exitVisible", false)) << "the gap is no button";
    tap(leftOfNo);
    step(0.6);
    EXPECT_FALSE(setting("exitVisible", true)) << "no closed it";
    EXPECT_EQ(screen(), "MainMenu");
    EXPECT_TRUE(events("scene", "name", "GamePlaySceneShopping").empty());
}

// Opened over the photo, the dialog is drawn above everything: its dimming
// black and its panel over the photo, its save and its cross.
TEST_F(ExitDialog, OverThePhotoItIsDrawnOnTop) {
    runScene(GamePlaySceneWedding::createScene());
    step(2.6);
    auto* level = dynamic_cast<GamePlaySceneWedding*>(scene()->children().front().get());
    ASSERT_NE(level, nullptr);
    tap(level->frame().camera()->position());
    renderFrame();
    step(4.0);
    backKey();
    step(1.0);
    std::vector<engine::DrawItem> drawn;
    engine::collectDrawList(scene(), drawn);
    auto at = [&drawn, this](const char* path) {
        const engine::Node* n = node(path);
        const auto it = std::find_if(drawn.begin(), drawn.end(), [n](const engine::DrawItem& d) { return d.node == n; });
        EXPECT_NE(it, drawn.end()) << path << " is not drawn";
        return it - drawn.begin();
    };
    const auto dialog = std::min({at("black"), at("text"), at("yes"), at("no")});
    for (const char* photo : {"frame/pic", "frame/save", "frame/cross"}) EXPECT_LT(at(photo), dialog) << photo;
}

// The dialog opening over a drag takes the finger from it: the sugar held
// when back is pressed is let go and follows the finger no more.
TEST_F(ExitDialog, OpeningLetsGoOfWhatTheFingerHolds) {
    runScene(GamePlaySceneBreakfast::createScene());
    step(breakfast::timing::kFirstOfferSec + 0.1);
    engine::Node* sugar = node("CabinBg/item0");
    const engine::Vec2 home = sugar->position();
    down(centreOf("CabinBg/item0"));
    stepFrames(1);
    move(centreOf("CabinBg/item0") + engine::Vec2(30, 0));
    ASSERT_NE(sugar->position(), home) << "held";
    backKey();
    step(1.0);
    const engine::Vec2 let = sugar->position();
    move(centreOf("CabinBg/dummy0"));
    stepFrames(1);
    up(centreOf("CabinBg/dummy0"));
    EXPECT_EQ(sugar->position(), let) << "the finger under the dialog still carries it";
    EXPECT_TRUE(events("effect", "file", "sounds/dragging-items (1).mp3").empty()) << "nor drops it";
}

}  // namespace
