#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/support/EngineFixture.h"

using namespace engine;

namespace {

class Layouts : public EngineTest {};

TEST_F(Layouts, BuildsNestedTreesWithEveryProperty) {
    RefPtr<Node> root = LayoutLoader::load("scene.csb");
    EXPECT_EQ(root->name(), "sceneRoot");
    EXPECT_EQ(root->contentSize(), Size(960, 640));

    auto* panel = root->find<Node>("panel");
    EXPECT_EQ(panel->position(), Vec2(100, 100));
    EXPECT_EQ(panel->contentSize(), Size(200, 100));
    EXPECT_EQ(panel->tag(), 7);
    EXPECT_EQ(panel->anchorPoint(), Vec2(0, 0));

    auto* button = root->find<Sprite>("panel/button");
    EXPECT_FALSE(button->isInert());
    EXPECT_EQ(button->contentSize(), Size(64, 32));
    EXPECT_EQ(button->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(button->scaleX(), 2);
    EXPECT_EQ(button->scaleY(), 0.5f);
    EXPECT_EQ(button->rotation(), 90);
    EXPECT_EQ(button->opacity(), 128);
    EXPECT_EQ(button->color(), (Color3B{10, 20, 30}));
    EXPECT_TRUE(button->isFlippedX());
    EXPECT_FALSE(button->isFlippedY());

    // A nested layout keeps its own name and place; the file's children become its children.
    auto* inner = root->find<Node>("inner");
    EXPECT_EQ(inner->position(), Vec2(300, 300));
    EXPECT_EQ(inner->localZOrder(), 2);
    EXPECT_EQ(inner->contentSize(), Size(50, 40));
    EXPECT_EQ(inner->childCount(), 2u);
    EXPECT_EQ(inner->children()[0]->name(), "icon");  // z -1 sorts first
    EXPECT_EQ(root->find<Node>("sized")->contentSize(), Size(80, 80));

    auto* spark = root->find<ParticleSystem>("spark");
    EXPECT_TRUE(spark->isValid());
    EXPECT_FALSE(spark->isActive());
    EXPECT_EQ(spark->globalZOrder(), 5);
    auto* bar = root->find<ProgressBar>("bar");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->contentSize(), Size(64, 32));

    EXPECT_EQ(root->find<Node>("hole")->childCount(), 0u);
    EXPECT_TRUE(missed("layout", "nowhere.csb"));
    EXPECT_EQ(traced("missing"), 1);
}

TEST_F(Layouts, EachLoadBuildsAFreshTree) {
    RefPtr<Node> a = LayoutLoader::load("scene.csb");
    RefPtr<Node> b = LayoutLoader::load("scene.csb");
    EXPECT_NE(a->find<Node>("panel"), b->find<Node>("panel"));
    a->find<Node>("panel")->setPosition(1, 1);
    EXPECT_EQ(b->find<Node>("panel")->position(), Vec2(100, 100));
}

TEST_F(Layouts, MissingBrokenAndCyclicFilesNeverCrash) {
    struct Case {
        const char* file;
        bool reported;
    };
    for (const Case c : {Case{"absent.csb", true}, Case{"broken.csb", true}, Case{"cycle.csb", false}}) {
        SCOPED_TRACE(c.file);
        RefPtr<Node> n = LayoutLoader::load(c.file);
        ASSERT_TRUE(n);
        EXPECT_EQ(missed("layout", c.file), c.reported);
    }
    EXPECT_EQ(LayoutLoader::load("absent.csb")->childCount(), 0u);
    EXPECT_FALSE(Timeline::load("absent.csb")->isValid());
}

class Timelines : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director().runWithScene(scene);
        root = LayoutLoader::load("scene.csb");
        scene->addChild(root);
        tl = Timeline::load("scene.csb");
        root->runAction(tl);
        panel = root->find<Node>("panel");
        button = root->find<Sprite>("panel/button");
        label = root->find<Node>("inner/label");
    }
    RefPtr<Scene> scene;
    RefPtr<Node> root;
    RefPtr<Timeline> tl;
    Node* panel = nullptr;
    Sprite* button = nullptr;
    Node* label = nullptr;
};

TEST_F(Timelines, PlayOnceRunsAtTheFileRateAndStopsOnTheLastFrame) {
    int ends = 0;
    tl->setLastFrameCallback([&] { ++ends; });
    tl->play("intro", false);
    EXPECT_EQ(panel->position(), Vec2(0, 0));  // the first frame is applied at once
    steps(15);  // 0.5 s at 60 frames a second: frame 30 of 60
    EXPECT_NEAR(tl->currentFrame(), 30, 1e-6);
    EXPECT_NEAR(panel->position().x, 60, 1e-3);
    steps(20);
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_EQ(tl->currentFrame(), 60);
    EXPECT_EQ(panel->position(), Vec2(120, 0));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(traced("anim", "name", "intro"), 1);
    EXPECT_DOUBLE_EQ(tl->durationSec("intro"), 1.0);
    EXPECT_TRUE(missed("node", "scene.csb:ghost"));
}

TEST_F(Timelines, OnlyTracksWithKeysInTheAnimationAreApplied) {
    panel->setPosition(7, 7);
    tl->play("pulse", false);
    steps(60);
    EXPECT_EQ(panel->position(), Vec2(7, 7));  // the position track has no key in 61..120
    EXPECT_FLOAT_EQ(button->scaleX(), 3);
    EXPECT_TRUE(label->isVisible());
}

TEST_F(Timelines, LoopingWrapsAndAnotherPlayReplacesIt) {
    tl->play("outro", true);
    EXPECT_FALSE(label->isVisible());
    steps(15);  // frame 151: the label is back
    EXPECT_TRUE(label->isVisible());
    steps(20);  // frame 191 wraps to 132 (a cycle is 59 frames)
    EXPECT_TRUE(tl->isPlaying());
    EXPECT_NEAR(tl->currentFrame(), 132, 1e-6);
    EXPECT_FALSE(label->isVisible());
    tl->stop();  // halts where it is; the timeline still plays later
    steps(5);
    EXPECT_NEAR(tl->currentFrame(), 132, 1e-6);

    tl->play("intro", false);
    EXPECT_EQ(tl->currentAnimation(), "intro");
    steps(40);
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_EQ(panel->position(), Vec2(120, 0));
}

TEST_F(Timelines, GotoFrameAndPauseAppliesEveryTrackAndHolds) {
    tl->play("intro", true);
    tl->gotoFrameAndPause(90);
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_EQ(panel->position(), Vec2(120, 0));  // after its last key: the last value
    EXPECT_GT(button->scaleX(), 1);              // cubicIn between frames 61 and 120
    EXPECT_LT(button->scaleX(), 2);
    EXPECT_FALSE(label->isVisible());            // before its first key: the first value
    steps(10);
    EXPECT_EQ(tl->currentFrame(), 90);
    EXPECT_EQ(traced("frame", "frame", "90"), 1);
}

TEST_F(Timelines, MissingNamesAndGoneNodesAreHarmless) {
    tl->play("intro", false);
    tl->play("nope", true);
    EXPECT_TRUE(missed("animation", "scene.csb:nope"));
    EXPECT_EQ(tl->currentAnimation(), "intro");  // unchanged
    EXPECT_FALSE(tl->hasAnimation("nope"));

    panel->removeFromParent();  // the track's node is destroyed while bound
    steps(30);
    root->removeFromParent();  // the timeline's node leaves: it is inert now
    root = nullptr;            // and dies, while the test still holds the timeline
    tl->play("pulse", false);
    tl->gotoFrameAndPause(3);
    steps(5);
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_EQ(traced("anim", "name", "pulse"), 0);
}

// The game keeps raw pointers to timelines it ran, as it does to nodes.
TEST_F(Timelines, ANodeKeepsItsTimelinesAliveAndInertAfterLeaving) {
    RefPtr<Node> inner(root->find<Node>("inner"));
    Timeline* raw = nullptr;
    {
        auto t = Timeline::load("widget.csb");
        raw = t.get();
        inner->runAction(t);
    }
    raw->play("spin", true);
    EXPECT_TRUE(raw->isPlaying());
    inner->removeFromParent();  // off the stage, but alive: so is its timeline
    EXPECT_FALSE(raw->isPlaying());
    raw->play("spin", true);
    EXPECT_FALSE(raw->isPlaying());
}

TEST_F(Timelines, NestedFileTimelineRunsOnTheInstance) {
    auto spin = Timeline::load("widget.csb");
    Node* inner = root->find<Node>("inner");
    inner->runAction(spin);
    spin->play("spin", false);
    steps(15);  // 30 frames a second in that file: frame 15 of 30
    EXPECT_NEAR(inner->find<Node>("icon")->rotation(), 45, 1e-3);
    EXPECT_EQ(traced("anim", "node", "inner"), 1);
}

}  // namespace
