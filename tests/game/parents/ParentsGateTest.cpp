// The grown-ups' button on the main menu: held three seconds, then three
// numbers touched in order, it opens the corner; nothing less does, and a
// monkey's random input on the main menu never gets through.
#include <filesystem>

#include "app/autoplay/AutoplayStory.h"
#include "app/input/Monkey.h"
#include "engine/director/Director.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Sprite.h"
#include "game/parents/ParentsFixture.h"

namespace {

using parents_test::ParentsTest;
using GateTest = ParentsTest;
using engine::Vec2;

TEST_F(GateTest, TheButtonSitsWhereNoneOfTheMenusOwnNodesIs) {
    launch();
    step(3.0);
    ASSERT_NE(gate(), nullptr);
    const engine::Rect button = gate()->button()->boundingBox();
    for (const char* name : {"char1", "char2", "title", "playBtn", "moreFun", "rateusbtn"}) {
        engine::Node* n = node(name);
        ASSERT_NE(n, nullptr) << name;
        // The hidden rate button counts with the size its picture would have.
        engine::Rect box = n->boundingBox();
        if (std::string(name) == "rateusbtn") box = engine::Rect(n->position().x - 50, n->position().y - 50, 100, 100);
        EXPECT_FALSE(button.intersectsRect(box)) << "over " << name;
    }
    EXPECT_FALSE(button.intersectsRect(engine::Rect(735, 10, 70, 70))) << "over the sound button";
}

TEST_F(GateTest, HoldThenTheShownNumbersInOrderOpensTheCorner) {
    launch();
    step(3.0);
    down(ParentsGate::kPlace);
    step(ParentsGate::kHoldSec - 0.2);
    EXPECT_EQ(keypad(), nullptr) << "not before three seconds";
    step(0.3);
    ASSERT_NE(keypad(), nullptr);
    up(ParentsGate::kPlace);
    const auto asked = keypad()->asked();
    EXPECT_NE(asked[0], asked[1]);
    EXPECT_NE(asked[1], asked[2]);
    EXPECT_NE(asked[0], asked[2]);
    touchKey(asked[0]);
    touchKey(asked[1]);
    EXPECT_EQ(screen(), "MainMenu");
    touchKey(asked[2]);
    step(0.6);
    EXPECT_EQ(screen(), "ParentsCorner");
}

TEST_F(GateTest, TouchesOnTheButtonStillReachTheMenu) {
    launch();
    step(3.0);
    clearEvents();
    tap(ParentsGate::kPlace);
    // The menu's own line for every touch it hears.
    EXPECT_EQ(events("log", "text", " __ 1  __ e = 0").size(), 1u);
}

// Each way the task is not done closes it, and the corner stays shut.
TEST_F(GateTest, AnythingButTheTaskLeavesTheCornerShut) {
    auto wrongKeyAt = [this](std::size_t at) {
        holdTheButton();
        const auto asked = keypad()->asked();
        for (std::size_t i = 0; i < at; ++i) touchKey(asked[i]);
        touchKey(asked[at] % 9 + 1);
        step(0.5);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"let go too soon", [this] { holdTheButton(ParentsGate::kHoldSec - 0.1); }},
        {"the finger slid away",
         [this] {
             down(ParentsGate::kPlace);
             step(1.0);
             move(ParentsGate::kPlace + Vec2(ParentsGate::kSlack + 5, 0));
             step(ParentsGate::kHoldSec);
             up(ParentsGate::kPlace);
         }},
        {"a wrong first number", [&] { wrongKeyAt(0); }},
        {"a wrong last number", [&] { wrongKeyAt(2); }},
        {"a touch beside the card",
         [this] {
             holdTheButton();
             tap(Vec2(120, 320));
         }},
        {"the cross",
         [this] {
             holdTheButton();
             tap("gateClose");
         }},
        {"twenty seconds without a touch",
         [this] {
             holdTheButton();
             touchKey(keypad()->asked()[0]);
             step(20.1);
         }},
    };
    for (const auto& [what, act] : cases) {
        SCOPED_TRACE(what);
        engine::Director::instance().reset();
        launch();
        step(3.0);
        act();
        EXPECT_EQ(keypad(), nullptr) << "the task closed";
        step(0.6);
        EXPECT_EQ(screen(), "MainMenu");
        EXPECT_TRUE(events("scene", "name", "ParentsCorner").empty());
    }
}

TEST_F(GateTest, WhileTheNumbersShowTheMenuHearsNoTouch) {
    launch();
    step(3.0);
    holdTheButton();
    ASSERT_NE(keypad(), nullptr);
    clearEvents();
    // Play lies under the card: the card takes the touch.
    tap("playBtn");
    step(0.6);
    EXPECT_EQ(screen(), "MainMenu");
    EXPECT_TRUE(events("log", "text", " __ 1  __ e = 0").empty());
}

// A child's random play on the main menu, a monkey's worth of it: taps
// anywhere and on what is shown, drags, long presses, cancels, the back key,
// the background. Its long presses end before the hold does, and were one
// long enough, the numbers would still have to come in order.
TEST_F(GateTest, AHundredThousandRandomEventsOnTheMainMenuNeverOpenTheCorner) {
    std::string error;
    auto story = wedding::loadStory((std::filesystem::path(WEDDING_SOURCE_ASSETS).parent_path() / "autoplay").string(), error);
    ASSERT_TRUE(story) << error;
    launch();
    wedding::Monkey monkey(100000, 29, 0, *story);
    monkey.stayOnFirstScreen();
    engine::Director& director = engine::Director::instance();
    const double frameSec = director.animationInterval();
    int keypads = 0, corners = 0;
    bool keypadShown = false;
    engine::RefPtr<engine::Scene> menu;  // kept, so its gate is looked up once
    ParentsGate* menuGate = nullptr;
    while (monkey.beforeFrame(frameSec)) {
        director.stepFrame();
        monkey.afterFrame();
        monkey.relaunchIfEnded();
        if (scene() != menu.get()) {
            menu = engine::RefPtr<engine::Scene>(scene());
            menuGate = gate();
        }
        if (screen() == "ParentsCorner") ++corners;
        const bool shown = menuGate && menuGate->keypad();
        keypads += shown && !keypadShown;
        keypadShown = shown;
        // A hundred thousand events' worth of trace is not kept.
        engine::trace::clearMemory();
    }
    EXPECT_EQ(monkey.eventsDone(), 100000);
    EXPECT_EQ(corners, 0);
    EXPECT_EQ(keypads, 0) << "no random hold lasted three seconds";
    std::printf("%s\n", monkey.summary().c_str());
}

}  // namespace
