/*
 * Checks the scene tree on small hand-built trees: coordinate conversion, child order, lookup,
 * drawing order, opacity, lifecycle hooks and touch covering. The tests mostly build nodes through
 * one helper that fixes name, size, position and anchor, then compare results with numbers or name
 * sequences worked out by hand. The hook test uses a node that writes to a shared log, and it and
 * the touch test run their scene through the fixture's director, as they need a running tree.
 */
#include <string>
#include <vector>

#include "engine/base/Touch.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Sprite.h"
#include "engine/support/EngineFixture.h"

using namespace engine;

namespace {

class Nodes : public EngineTest {};

// Records the order of lifecycle hooks.
class Probe : public Node {
public:
    // The log is borrowed, not owned: it must outlive every hook call, so the test declares it
    // before the nodes that write to it.
    explicit Probe(std::vector<std::string>* log) : log_(log) {}
    // Writes before calling the base, which passes the call on to the children; logging after it
    // would put the kids ahead of their parent.
    void onEnter() override { log_->push_back(name() + ".enter"); Node::onEnter(); }
    void onEnterTransitionDidFinish() override { log_->push_back(name() + ".done"); Node::onEnterTransitionDidFinish(); }
    void onExit() override { log_->push_back(name() + ".exit"); Node::onExit(); }
private:
    std::vector<std::string>* log_;
};

// With the default anchor of (0, 0) the position is the node's lower left corner, so a node of
// size 50 at (10, 10) spans 10 to 60 on both axes.
RefPtr<Node> sized(const char* name, Size s, Vec2 pos, Vec2 anchor = {0, 0}) {
    auto n = Node::create();
    n->setName(name);
    n->setContentSize(s);
    n->setPosition(pos);
    n->setAnchorPoint(anchor);
    return n;
}

TEST_F(Nodes, TransformsPlaceChildrenWhereTheirParentsSay) {
    auto parent = sized("p", {100, 100}, {200, 100}, {0.5f, 0.5f});
    parent->setRotation(90);  // clockwise
    parent->setScale(2, 1);
    auto child = sized("c", {10, 20}, {60, 50});
    parent->addChild(child);

    // The parent's centre stays at its position; its local x axis now points down.
    EXPECT_NEAR(parent->convertToWorldSpace({50, 50}).x, 200, 1e-3);
    EXPECT_NEAR(parent->convertToWorldSpace({50, 50}).y, 100, 1e-3);
    // The child's origin is 10 right of the parent's centre (50, 50). Scaling x by 2 makes that
    // 20, and the clockwise quarter turn points it down: (200, 100 - 20) = (200, 80). Scale has to
    // apply before rotation; the other way round the offset would stay 10.
    const Vec2 w = child->convertToWorldSpace({0, 0});  // local (60, 50) of the parent
    EXPECT_NEAR(w.x, 200, 1e-3);
    EXPECT_NEAR(w.y, 100 - 10 * 2, 1e-3);
    const Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);

    const Rect box = parent->boundingBox();  // 200 wide, 100 high, turned a quarter
    EXPECT_NEAR(box.size.width, 100, 1e-3);
    EXPECT_NEAR(box.size.height, 200, 1e-3);
    // Centred on (200, 100), the turned box spans x 150 to 250 and y 0 to 200. Both points tell it
    // from the unturned box, x 100 to 300 and y 50 to 150, which would give the opposite answers.
    EXPECT_TRUE(box.containsPoint({200, 190}));
    EXPECT_FALSE(box.containsPoint({260, 100}));

    Touch t(1, w);
    EXPECT_NEAR(child->convertTouchToNodeSpace(t).x, 0, 1e-3);
}

TEST_F(Nodes, LayerCoordinatesAreWorldCoordinatesAndScaleAroundTheCentre) {
    auto layer = Layer::create();
    EXPECT_EQ(layer->convertToWorldSpace({10, 20}), Vec2(10, 20));
    layer->setScale(2);
    // (480, 320) is the fixed point of the scaling. A point 10 to its right lands 20 to its right,
    // hence 490 becomes 500.
    EXPECT_EQ(layer->convertToWorldSpace({480, 320}), Vec2(480, 320));
    EXPECT_EQ(layer->convertToWorldSpace({490, 320}), Vec2(500, 320));
}

TEST_F(Nodes, ChildrenSortByLocalZThenArrival) {
    auto root = Node::create();
    const std::pair<const char*, int> adds[] = {{"a", 1}, {"b", 0}, {"c", 1}, {"d", -1}, {"e", 0}};
    for (auto [name, z] : adds) root->addChild(Node::create(), z, name);
    auto names = [&] {
        std::string s;
        for (auto& c : root->children()) s += c->name();
        return s;
    };
    // Lowest z first, and equal z in order of adding: d (-1), b and e (0), a and c (1).
    EXPECT_EQ(names(), "dbeac");
    // Changing z counts as a new arrival: b was added before c but now follows it.
    root->child("b")->setLocalZOrder(1);  // goes after the others of z 1
    EXPECT_EQ(names(), "deacb");
}

TEST_F(Nodes, LookupByNameAndPath) {
    auto root = Node::create();
    auto a = sized("a", {}, {});
    auto b = sized("b", {}, {});
    b->setTag(42);
    a->addChild(b);
    root->addChild(a);
    EXPECT_EQ(root->child("a"), a.get());
    EXPECT_EQ(root->findOrNull("a/b"), b.get());
    // An empty path names the node the search starts from.
    EXPECT_EQ(root->findOrNull(""), root.get());
    EXPECT_EQ(root->findOrNull("b"), nullptr);  // direct children only
    EXPECT_EQ(a->childByTag(42), b.get());
    EXPECT_EQ(root->find<Node>("a/b"), b.get());
}

TEST_F(Nodes, MissedFindGivesAnInertNodeThatCanNeverBeHit) {
    auto root = Node::create();
    root->setName("menu.csb");
    root->addChild(sized("plain", {10, 10}, {}));
    Sprite* ghost = root->find<Sprite>("nope/deeper");
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->isInert());
    EXPECT_FALSE(ghost->isVisible());
    EXPECT_EQ(ghost->parent(), nullptr);
    EXPECT_FALSE(ghost->boundingBox().containsPoint({0, 0}));
    ghost->setPosition(5, 5);  // game code may move it: still no hit, no crash
    EXPECT_FALSE(ghost->boundingBox().containsPoint({5, 5}));
    // The miss is recorded as the name of the node searched from, a colon and the path, which is
    // why the root was named above.
    EXPECT_TRUE(missed("node", "menu.csb:nope/deeper"));
    // A node of the wrong type is a miss too.
    EXPECT_TRUE(root->find<Sprite>("plain")->isInert());
    // One for the path that leads nowhere, one for the plain node asked for as a Sprite.
    EXPECT_EQ(traced("missing"), 2);
}

TEST_F(Nodes, EmptyRectsHoldNoPointAndMeetNothing) {
    EXPECT_FALSE(Rect(0, 0, 0, 0).containsPoint({0, 0}));
    // The zero-width rect lies wholly inside the other one and still does not meet it.
    EXPECT_FALSE(Rect(0, 0, 0, 10).intersectsRect(Rect(-5, -5, 20, 20)));
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersectsRect(Rect(10, 10, 5, 5)));  // touching edges
    EXPECT_TRUE(Rect(0, 0, 10, 10).containsPoint({10, 0}));
}

TEST_F(Nodes, DrawOrderPutsNegativeZFirstThenSortsByGlobalZ) {
    auto root = sized("root", {}, {});
    auto under = sized("under", {}, {});
    auto over = sized("over", {}, {});
    auto top = sized("top", {}, {});
    auto hidden = sized("hidden", {}, {});
    auto faded = sized("faded", {}, {});
    top->setGlobalZOrder(10);
    hidden->setVisible(false);
    hidden->addChild(sized("hiddenKid", {}, {}));
    faded->setOpacity(0);
    root->addChild(top, 0);
    root->addChild(over, 1);
    root->addChild(under, -1);
    root->addChild(hidden, 2);
    root->addChild(faded, 3);
    over->addChild(sized("overKid", {}, {}), -5);

    std::vector<DrawItem> draw;
    collectDrawList(root.get(), draw);
    std::string drawn;
    for (auto& d : draw) drawn += d.node->name() + " ";
    // A negative z puts a child before its own parent, so overKid precedes over but not root. The
    // hidden subtree and the faded node are left out, and global z 10 moves top to the end
    // although its local z is below over's.
    EXPECT_EQ(drawn, "under root overKid over top ");

    std::vector<Node*> visit;
    collectVisitOrder(root.get(), visit);
    std::string visited;
    for (auto* n : visit) visited += n->name() + " ";
    // The visit order follows the same sorting but keeps invisible and fully transparent nodes.
    EXPECT_EQ(visited, "under root overKid over hidden hiddenKid faded top ");
}

TEST_F(Nodes, OpacityCascadesDownTheTree) {
    auto a = Node::create();
    auto b = Node::create();
    a->setOpacity(128);
    b->setOpacity(128);
    a->addChild(b);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, kept as 64.
    EXPECT_EQ(b->displayedOpacity(), 64);
    std::vector<DrawItem> draw;
    collectDrawList(a.get(), draw);
    ASSERT_EQ(draw.size(), 2u);
    EXPECT_EQ(draw[1].opacity, 64);
}

TEST_F(Nodes, LifecycleHooksRunInStageOrder) {
    std::vector<std::string> log;
    auto scene = Scene::create();
    auto parent = makeRef<Probe>(&log);
    parent->setName("parent");
    auto kid = makeRef<Probe>(&log);
    kid->setName("kid");
    parent->addChild(kid);
    scene->addChild(parent);
    director().runWithScene(scene);
    // The whole tree enters before the first node is told that the transition finished; within
    // each stage the parent comes before its kid.
    EXPECT_EQ(log, (std::vector<std::string>{"parent.enter", "kid.enter", "parent.done", "kid.done"}));
    EXPECT_TRUE(kid->isRunning());

    // A child added to a running tree enters at once and finishes its entrance too.
    log.clear();
    auto late = makeRef<Probe>(&log);
    late->setName("late");
    parent->addChild(late);
    EXPECT_EQ(log, (std::vector<std::string>{"late.enter", "late.done"}));

    log.clear();
    parent->removeFromParent();
    // Removing the parent sends the exit down its whole subtree, late child included, parent
    // first.
    EXPECT_EQ(log, (std::vector<std::string>{"parent.exit", "kid.exit", "late.exit"}));
    EXPECT_FALSE(kid->isRunning());
}

// A popup's panel takes the touches on it from what it is drawn over, not from
// what is drawn over it: the quit dialog opened over the photo keeps its "no"
// (were the photo's frame to take it, the dialog could not be closed by touch).
TEST_F(Nodes, APanelCoversOnlyWhatItIsDrawnOver) {
    auto scene = Scene::create();
    auto under = sized("under", {100, 100}, {0, 0});
    auto photo = sized("photo", {0, 0}, {0, 0});
    auto photoPanel = sized("photoPanel", {200, 200}, {0, 0});
    auto photoButton = sized("photoButton", {50, 50}, {10, 10});
    photo->addChild(photoPanel);
    photo->addChild(photoButton);
    auto dialog = sized("dialog", {0, 0}, {0, 0});
    auto dialogPanel = sized("dialogPanel", {200, 200}, {0, 0});
    auto no = sized("no", {50, 50}, {10, 10});
    dialog->addChild(dialogPanel);
    dialog->addChild(no);
    scene->addChild(under);
    scene->addChild(photo);
    scene->addChild(dialog);  // last: drawn over the photo
    director().runWithScene(scene);
    // The dialog registers when it opens, after the photo did: the order of registering does not count.
    for (bool dialogFirst : {false, true}) {
        SCOPED_TRACE(dialogFirst ? "dialog registered first" : "photo registered first");
        if (dialogFirst) addTouchCover(dialogPanel.get(), dialog.get());
        addTouchCover(photoPanel.get(), photo.get());
        if (!dialogFirst) addTouchCover(dialogPanel.get(), dialog.get());
        // This point is inside under, both panels and both buttons, so geometry alone would hit
        // them all and only the covers decide the answers.
        const Vec2 p(30, 30);
        EXPECT_TRUE(touchHits(no.get(), p)) << "the top popup's own button";
        EXPECT_FALSE(touchHits(photoButton.get(), p)) << "under the dialog's panel";
        EXPECT_FALSE(touchHits(under.get(), p)) << "under both";
        // Covers are dropped by the owner given as second argument when they were added. The
        // photo's panel therefore still covers under until the photo's own covers go too, which
        // also leaves none behind for the second round.
        removeTouchCovers(dialog.get());
        EXPECT_TRUE(touchHits(photoButton.get(), p)) << "the dialog closed";
        EXPECT_FALSE(touchHits(under.get(), p));
        removeTouchCovers(photo.get());
        EXPECT_TRUE(touchHits(under.get(), p));
    }
}

}  // namespace
