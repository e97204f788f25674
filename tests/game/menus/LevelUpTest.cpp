/*
 * Plays the popup that ends a level, laid over a bare layer in place of a real level. showPopup()
 * builds the scene, starts the presentation and can turn the popup into the last level's. The
 * popup ignores touches until about 1.5 s have passed, so the tests step 1.6 s before they press a
 * button and 0.6 s after it for the change of screen.
 */
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/base/Missing.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "levels/Levels.h"
#include "menus/LevelUp.h"
#include "support/Harness.h"

namespace {

using harness::GameTest;

// A stand-in level with the popup laid over it, as the levels do.
class LevelUpTest : public GameTest {
protected:
    // Borrowed from the layer that holds it; once a button has changed the screen it must not be
    // used.
    LevelUp* popup = nullptr;

    // The order matters: the popup is in the running scene before showLevel(), and returncapture()
    // then changes it into the last popup, with the other message and without next.
    void showPopup(int level, bool last = false) {
        auto s = engine::Scene::create();
        s->setScreenName("TestLevel");
        auto layer = engine::Layer::create();
        auto p = LevelUp::createLevelUp(nullptr, layer.get(), level);
        popup = p.get();
        layer->addChild(p, 5);
        s->addChild(layer);
        runScene(s);
        popup->showLevel();
        if (last) popup->returncapture();
    }
    engine::Vec2 button(const char* name) { return centreOf(name); }
};

TEST_F(LevelUpTest, DeafUntilThePresentationEnds) {
    showPopup(1);
    step(1.4);
    clearEvents();
    tap(button("home"));
    EXPECT_TRUE(events("effect", "file", "sounds/selection.mp3").empty()) << "not even the click";
    step(0.2);
    EXPECT_TRUE(popup->isReady());
    EXPECT_FALSE(events("anim", "name", "TextAni").empty());
}

TEST_F(LevelUpTest, AnyTouchClicksAndHomeGoesToTheMainMenu) {
    showPopup(1);
    step(1.6);
    clearEvents();
    tap(engine::Vec2(5, 5));
    EXPECT_EQ(events("effect", "file", "sounds/selection.mp3").size(), 1u);
    EXPECT_EQ(screen(), "TestLevel");
    engine::Vec2 home = button("home");
    tap(home);
    tap(home);
    // The corner tap and the first press of home make two clicks. The second press adds none, so
    // it cannot start a second change of screen.
    EXPECT_EQ(events("effect", "file", "sounds/selection.mp3").size(), 2u) << "the popup stopped listening";
    step(0.6);
    EXPECT_EQ(screen(), "MainMenu");
}

TEST_F(LevelUpTest, UnknownLevelNumbersStartNothing) {
    showPopup(5);
    step(1.6);
    // Levels count from 1, so these are the two numbers just outside the range, one past the end
    // and one before the start.
    popup->runSceneNumber(static_cast<int>(levels::all().size()) + 1);
    popup->runSceneNumber(0);
    step(0.6);
    EXPECT_EQ(screen(), "TestLevel");
}

TEST_F(LevelUpTest, LastLevelShowsTheOtherMessageAndNoNext) {
    showPopup(5, /*last=*/true);
    step(1.6);
    EXPECT_FALSE(node("next")->isVisible());
    EXPECT_FALSE(node("popup/Text")->isVisible());
    EXPECT_TRUE(node("popup/Text1")->isVisible());
    EXPECT_NEAR((button("home").x + button("replay").x) / 2, 480, 0.5) << "home and replay centred";
    EXPECT_GT(button("replay").x - button("home").x, 130) << "and apart";
    clearEvents();
    tap(button("next"));
    // A button that answers makes the popup stop listening, as a press of home does. A listener
    // still in place shows that next was not taken.
    EXPECT_GT(engine::Director::instance().eventDispatcher().listenerCount(), 0u) << "hidden next does nothing";
}

// A popup layout that lost its next button: the last popup's home and replay
// stay on the panel where they stood (closing up around the stand-in's x of 0
// would take them off the panel's left edge).
TEST_F(LevelUpTest, LastPopupWithoutNextLeavesHomeAndReplayWhereTheyStand) {
    const std::filesystem::path root = std::filesystem::path(dataDir) / "assets";
    std::filesystem::create_directories(root / "scenes");
    nlohmann::json layout;
    std::ifstream(std::string(WEDDING_SOURCE_ASSETS) + "/scenes/levelUpMenu.csb") >> layout;
    auto& children = layout["root"]["children"];
    // erase() returns the element after the removed one, so the iterator moves on by itself only
    // when a child is kept.
    for (auto it = children.begin(); it != children.end();)
        it = (*it)["name"] == "next" ? children.erase(it) : it + 1;
    std::ofstream(root / "scenes" / "levelUpMenu.csb") << layout;
    // The folder with the changed layout comes first and so wins for this one file; everything
    // else is still found among the source assets.
    engine::FileUtils::instance().setAssetRoots({root.string(), WEDDING_SOURCE_ASSETS});
    // A missing node is what this test is about, so it must be recorded as an event and not end
    // the run.
    engine::setStrictAssets(false);
    allowMisses = true;

    showPopup(5);
    step(1.6);
    // Read before returncapture(), which is why the popup is shown as an ordinary one first.
    const engine::Vec2 home = button("home"), replay = button("replay");
    popup->returncapture();
    EXPECT_FALSE(events("missing", "name", "levelUpMenu.csb:next").empty());
    EXPECT_NEAR(button("home").x, home.x, 0.5);
    EXPECT_NEAR(button("replay").x, replay.x, 0.5);
    EXPECT_TRUE(node("popup/Text1")->isVisible());
    tap(button("replay"));
    step(0.6);
    EXPECT_EQ(screen(), "GamePlaySceneWedding") << "replay still answers";
}

// The popup's sounds are its level's: replay pressed while the cheer still
// speaks stops it at once, and nothing of the finished level sounds in the new one.
TEST_F(LevelUpTest, ReplayStopsTheCheerAtOnce) {
    showPopup(1);
    step(1.6);
    // Matches by part of the path, since the sounding effects may be listed with their asset
    // folder in front.
    auto sounding = [this](const char* file) {
        for (const std::string& path : effectsSounding())
            if (path.find(file) != std::string::npos) return true;
        return false;
    };
    ASSERT_TRUE(sounding("sounds/congratulation.mp3"));
    tap(button("replay"));
    EXPECT_FALSE(sounding("sounds/congratulation.mp3")) << "the cheer goes on into the fade";
    step(0.6);
    EXPECT_EQ(screen(), "GamePlaySceneShopping");
    EXPECT_FALSE(sounding("sounds/when-sparkles-drop.mp3"));
}

}  // namespace
