/*
 * Feeds touches and keys straight into the director's EventDispatcher and checks which listeners
 * hear them and in what order. Listeners append "<name>:<phase>" to a shared list, which each test
 * compares with the expected sequence. The answer to a began decides who hears the rest of that
 * touch, so a test sends the began first. The later tests put a menu on the same stage and watch
 * its selection and activation.
 */
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/support/EngineFixture.h"

using namespace engine;

namespace {

// Runs an empty scene for each test, because scene graph listeners are asked only while their node
// is on the running stage.
class Input : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director().runWithScene(scene);
    }
    EventDispatcher& events() { return director().eventDispatcher(); }

    // A listener on `node` that logs its calls as "<name>:<phase>" and claims if asked.
    RefPtr<TouchListener> listen(Node* node, const std::string& name, bool claims, bool swallows) {
        auto l = TouchListener::create();
        l->setSwallowTouches(swallows);
        // The returned value is the claim: a listener that answers false here hears no moved,
        // ended or cancelled of this touch.
        l->onTouchBegan = [=, this](const Touch&) { calls.push_back(name + ":began"); return claims; };
        l->onTouchMoved = [=, this](const Touch&) { calls.push_back(name + ":moved"); };
        l->onTouchEnded = [=, this](const Touch&) { calls.push_back(name + ":ended"); };
        l->onTouchCancelled = [=, this](const Touch&) { calls.push_back(name + ":cancelled"); };
        // With a null node the listener stays unregistered, and the caller adds it with a fixed
        // priority.
        if (node) events().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // The parent holds the node, so the raw pointer is good as long as the node stays in the tree.
    Node* add(Node* parent, int z) {
        auto n = Node::create();
        parent->addChild(n, z);
        return n.get();
    }
    void tap(Vec2 p = {1, 1}) {
        events().dispatchTouchBegan(0, p);
        events().dispatchTouchMoved(0, p);
        events().dispatchTouchEnded(0, p);
    }

public:
    // Public because the setup functions in the menu cases reach it through a plain Menus
    // reference, where protected access would not compile.
    RefPtr<Scene> scene;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// Drawing goes back, frontKid, front, overlay, and listeners are asked in the reverse order.
// Nobody claims, so the began passes through all four.
TEST_F(Input, TheNodeDrawnOnTopIsAskedFirst) {
    Node* back = add(scene.get(), 0);
    Node* front = add(scene.get(), 5);
    Node* frontKid = add(front, -1);  // drawn before `front`
    Node* overlay = add(back, 0);
    // The global order outranks the place in the tree: overlay hangs under the lowest node and is
    // still asked first.
    overlay->setGlobalZOrder(3);  // drawn over everything
    listen(back, "back", false, false);
    listen(frontKid, "frontKid", false, false);
    listen(front, "front", false, false);
    listen(overlay, "overlay", false, false);
    events().dispatchTouchBegan(0, {1, 1});
    EXPECT_EQ(calls, (Calls{"overlay:began", "front:began", "frontKid:began", "back:began"}));
}

TEST_F(Input, ASwallowingClaimStopsTheBeganAndOnlyClaimersHearTheRest) {
    Node* low = add(scene.get(), 0);
    Node* mid = add(scene.get(), 1);
    Node* high = add(scene.get(), 2);
    listen(low, "low", true, false);
    // Claims and swallows, so low is never asked although it would claim too.
    listen(mid, "mid", true, true);
    listen(high, "high", true, false);  // claims without swallowing: still hears its touch
    tap();
    EXPECT_EQ(calls, (Calls{"high:began", "mid:began", "high:moved", "mid:moved", "high:ended", "mid:ended"}));

    calls.clear();
    // Another touch id starts afresh: the claims are made again, and a cancel goes to the claimers
    // just as an ended does.
    events().dispatchTouchBegan(3, {1, 1});
    events().dispatchTouchCancelled(3, {1, 1});
    EXPECT_EQ(calls, (Calls{"high:began", "mid:began", "high:cancelled", "mid:cancelled"}));
}

TEST_F(Input, FixedPrioritiesGoAroundTheSceneGraph) {
    Node* n = add(scene.get(), 0);
    // Registered before the -1 listener, so the order seen below comes from the priorities:
    // negative before the scene graph, positive after it.
    auto late = listen(nullptr, "fixed+1", false, false);
    auto early = listen(nullptr, "fixed-1", false, false);
    events().addEventListenerWithFixedPriority(late, 1);
    events().addEventListenerWithFixedPriority(early, -1);
    listen(n, "graph", false, false);
    events().dispatchTouchBegan(0, {});
    EXPECT_EQ(calls, (Calls{"fixed-1:began", "graph:began", "fixed+1:began"}));
}

TEST_F(Input, RemovingEveryListenerMidDispatchSilencesTheRest) {
    Node* a = add(scene.get(), 0);
    Node* b = add(scene.get(), 1);
    listen(a, "a", true, false);
    auto top = TouchListener::create();
    top->onTouchBegan = [this](const Touch&) {
        calls.push_back("top:began");
        // The listener removes itself while its own callback runs. Its claim then counts for
        // nothing: the moved and ended from tap() find nobody, and a, next in line, is not asked.
        events().removeAllEventListeners();
        return true;
    };
    events().addEventListenerWithSceneGraphPriority(top, b);
    tap();
    EXPECT_EQ(calls, (Calls{"top:began"}));
    EXPECT_EQ(events().listenerCount(), 0u);
}

TEST_F(Input, ListenersOfNodesOffStageAreSkippedAndDieWithTheirNode) {
    auto offstage = Node::create();
    // Would claim and swallow if it were asked, so hearing only "on" proves the skip.
    listen(offstage.get(), "off", true, true);
    Node* on = add(scene.get(), 0);
    listen(on, "on", true, true);
    events().dispatchTouchBegan(0, {});
    EXPECT_EQ(calls, (Calls{"on:began"}));
    // Skipped does not mean removed: the listener stays registered while its node lives.
    EXPECT_EQ(events().listenerCount(), 2u);
    // Drops the only reference to the node, and its listener goes with it.
    offstage = nullptr;
    EXPECT_EQ(events().listenerCount(), 1u);
}

TEST_F(Input, NothingIsDispatchedDuringAFadeOrWhileStopped) {
    listen(add(scene.get(), 0), "old", true, true);
    int keys = 0;
    auto k = KeyboardListener::create();
    // Adds one for Escape and nothing for other keys.
    k->onKeyReleased = [&](KeyCode c) { keys += c == KeyCode::Escape; };
    events().addEventListenerWithFixedPriority(k, 1);

    director().stopAnimation();
    tap();
    events().dispatchKeyReleased(KeyCode::Escape);
    // Started again so that only the fade can hold back the input sent next.
    director().startAnimation();

    director().replaceScene(Scene::create(), 0.5);
    steps(1);
    ASSERT_TRUE(director().isInTransition());
    tap();
    events().dispatchKeyReleased(KeyCode::Escape);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(keys, 0);
    // Twenty steps at 30 a second are about 0.67 s, past the 0.5 s fade. The key listener has a
    // fixed priority and belongs to no scene, so it outlives the replaced one.
    steps(20);
    events().dispatchKeyReleased(KeyCode::Escape);
    EXPECT_EQ(keys, 1);
}

TEST_F(Input, TouchKeepsItsStartAndPreviousLocations) {
    Node* n = add(scene.get(), 0);
    // Holds copies, so each entry shows the touch as it was at that event.
    std::vector<Touch> seen;
    auto l = TouchListener::create();
    // The claim is needed for the two moves to arrive; without it only one entry would be seen.
    l->onTouchBegan = [&](const Touch& t) { seen.push_back(t); return true; };
    l->onTouchMoved = [&](const Touch& t) { seen.push_back(t); };
    events().addEventListenerWithSceneGraphPriority(l, n);
    events().dispatchTouchBegan(7, {1, 2});
    events().dispatchTouchMoved(7, {3, 4});
    events().dispatchTouchMoved(7, {5, 6});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].id(), 7);
    EXPECT_EQ(seen[2].location(), Vec2(5, 6));
    EXPECT_EQ(seen[2].previousLocation(), Vec2(3, 4));
    EXPECT_EQ(seen[2].startLocation(), Vec2(1, 2));
}

// Adds a one-item menu at z 1, above nodes a test adds at z 0, so the menu is asked before them.
class Menus : public Input {
protected:
    void SetUp() override {
        Input::SetUp();
        // Both states use the same picture, so tests tell them apart by which image is visible.
        // The callback keeps its sender to show who was activated.
        item = MenuItemSprite::create("box.png", "box.png", [this](Ref* sender) { activatedBy.push_back(sender); });
        item->setPosition(100, 100);  // 64 x 32, centred there
        menu = Menu::create({item});
        scene->addChild(menu, 1);
    }
public:
    RefPtr<MenuItemSprite> item;
    RefPtr<Menu> menu;
    std::vector<Ref*> activatedBy;
};

TEST_F(Menus, ReleaseOnTheItemActivatesIt) {
    events().dispatchTouchBegan(0, {100, 100});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->selectedImage()->isVisible());
    EXPECT_FALSE(item->normalImage()->isVisible());
    // The item spans x 68 to 132 and y 84 to 116, so a release at (110, 105) is still inside,
    // though not where the touch began.
    events().dispatchTouchEnded(0, {110, 105});
    EXPECT_EQ(activatedBy, std::vector<Ref*>{item.get()});
    EXPECT_FALSE(item->isSelected());
}

TEST_F(Menus, ClaimsOnlyWhatItShouldAndActivatesOnlyInside) {
    Node* below = add(scene.get(), 0);
    // Records any touch the menu lets through, which makes an empty list the sign of a claim.
    listen(below, "below", true, true);
    struct Case {
        const char* what;
        std::function<void(Menus&)> setup;
        Vec2 down, up;
        bool claimed, activated;
    };
    // In the last case `below` still hears the touch although its scene is hidden: invisibility
    // does not silence a plain listener, the menu itself declines.
    const Case cases[] = {
        {"inside", [](Menus&) {}, {100, 100}, {100, 100}, true, true},
        {"released outside", [](Menus&) {}, {100, 100}, {300, 300}, true, false},
        {"missed the item", [](Menus&) {}, {200, 200}, {200, 200}, false, false},
        {"item disabled", [](Menus& m) { m.item->setEnabled(false); }, {100, 100}, {100, 100}, false, false},
        {"item hidden", [](Menus& m) { m.item->setVisible(false); }, {100, 100}, {100, 100}, false, false},
        {"menu disabled", [](Menus& m) { m.menu->setEnabled(false); }, {100, 100}, {100, 100}, false, false},
        {"ancestor hidden", [](Menus& m) { m.scene->setVisible(false); }, {100, 100}, {100, 100}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A case leaves its item, menu or scene switched off, so all four flags are restored
        // before the next setup.
        item->setEnabled(true);
        item->setVisible(true);
        menu->setEnabled(true);
        scene->setVisible(true);
        c.setup(*this);
        calls.clear();
        activatedBy.clear();
        events().dispatchTouchBegan(0, c.down);
        events().dispatchTouchEnded(0, c.up);
        EXPECT_EQ(calls.empty(), c.claimed);  // a claim by the menu hides the touch from `below`
        EXPECT_EQ(activatedBy.size(), c.activated ? 1u : 0u);
    }
}

// The cancel comes at a point where a release would have activated the item, so the phase alone
// makes the difference.
TEST_F(Menus, CancelUnselectsWithoutActivating) {
    events().dispatchTouchBegan(0, {100, 100});
    events().dispatchTouchCancelled(0, {100, 100});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(activatedBy.empty());
}

}  // namespace
