// Ownership, the core of the node tree: owners (RefPtr) count, weak handles
// (WeakPtr) see their object die and outlive it, and a tree let go dies whole,
// with what runs on it (actions whose steps reach their node, a touch
// listener bound to it), so no part of the engine keeps a node alive in a cycle.
#include <utility>

#include "engine/actions/Dsl.h"
#include "engine/base/Ref.h"
#include "engine/base/Touch.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/support/EngineFixture.h"

using namespace engine;

namespace {

// Counts its own deaths.
class Counted : public Ref {
public:
    explicit Counted(int& deaths) : deaths_(deaths) {}

protected:
    ~Counted() override { ++deaths_; }

private:
    int& deaths_;
};

class Mortal : public Node {
public:
    explicit Mortal(int& deaths) : deaths_(deaths) {}

protected:
    ~Mortal() override { ++deaths_; }

private:
    int& deaths_;
};

TEST(Ref, OwnersCountAndTheLastOneDeletes) {
    int deaths = 0;
    RefPtr<Counted> a = makeRef<Counted>(deaths);
    EXPECT_EQ(a->referenceCount(), 1);
    {
        RefPtr<Counted> copy = a;
        EXPECT_EQ(a->referenceCount(), 2);
        RefPtr<Counted> moved = std::move(copy);
        EXPECT_EQ(a->referenceCount(), 2) << "a move hands the owner over";
        moved = moved;  // itself: still one owner
        EXPECT_EQ(a->referenceCount(), 2);
    }
    EXPECT_EQ(a->referenceCount(), 1);
    Counted* raw = a.detach();
    EXPECT_EQ(deaths, 0) << "detach gives ownership up without releasing";
    RefPtr<Counted> adopted(raw);
    raw->release();  // the owner detach left behind
    EXPECT_EQ(adopted->referenceCount(), 1);
    adopted = nullptr;
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, AWeakHandleSeesItsObjectDieAndOutlivesIt) {
    int deaths = 0;
    RefPtr<Counted> owner = makeRef<Counted>(deaths);
    WeakPtr<Counted> weak(owner.get());
    WeakPtr<Counted> copy = weak;
    EXPECT_EQ(weak.get(), owner.get());
    EXPECT_EQ(owner->referenceCount(), 1) << "weak handles own nothing";
    owner = nullptr;
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    WeakPtr<Counted> late = copy;  // made after the death
    EXPECT_EQ(late.get(), nullptr);
    // Pointed at a live object again, a handle follows the new one.
    RefPtr<Counted> other = makeRef<Counted>(deaths);
    late = WeakPtr<Counted>(other.get());
    EXPECT_EQ(late.get(), other.get());
    EXPECT_EQ(copy.get(), nullptr);
}

class RefTree : public EngineTest {};

TEST_F(RefTree, ATreeLetGoDiesWholeWithWhatRunsOnIt) {
    int deaths = 0;
    WeakPtr<Node> weakParent, weakChild;
    {
        auto scene = Scene::create();
        auto parent = createNode<Mortal>(deaths);
        auto child = createNode<Mortal>(deaths);
        weakParent = WeakPtr<Node>(parent.get());
        weakChild = WeakPtr<Node>(child.get());
        parent->addChild(child);
        scene->addChild(parent);
        // An endless action whose step reaches its own node, and one on the parent reaching the child.
        child->runAction(actions::forever(actions::seq(actions::wait(0.1), actions::call([w = weakChild] {
            if (Node* n = w.get()) n->setVisible(!n->isVisible());
        }))));
        parent->runAction(actions::seq(actions::wait(60), actions::call([w = weakChild] {
            if (Node* n = w.get()) n->removeFromParent();
        })));
        auto listener = TouchListener::create();
        listener->onTouchBegan = [](const Touch&) { return true; };
        director().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, child.get());
        director().runWithScene(scene);
    }
    steps(10);
    EXPECT_EQ(deaths, 0) << "the running scene owns its tree";
    ASSERT_NE(weakChild.get(), nullptr);
    director().replaceScene(Scene::create());
    steps(3);
    EXPECT_EQ(deaths, 2) << "the old tree is gone, with its actions and its listener";
    EXPECT_EQ(weakParent.get(), nullptr);
    EXPECT_EQ(weakChild.get(), nullptr);
}

}  // namespace
