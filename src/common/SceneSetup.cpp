/*
 * Helpers that hang input listeners, timelines, a physics frame and a contact filter on a node
 * handed in by the screen. The listeners are registered with the director's dispatcher at that
 * node's scene-graph priority, while timelines run as actions on the node. None of the helpers
 * checks its node for null.
 */
#include "common/SceneSetup.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/layout/Timeline.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {
EventDispatcher& dispatcher() { return Director::instance().eventDispatcher(); }

// The engine's default material, walls a little thicker than one pixel.
constexpr PhysicsMaterial kEdgeMaterial{0.1f, 0.5f, 0.5f};
constexpr float kEdgeWidth = 3;
}  // namespace

void listenToTouches(Node* layer, TouchHandlers handlers) {
    dispatcher().setAccelerometerEnabled(true);
    dispatcher().addEventListenerWithSceneGraphPriority(AccelerationListener::create([](const Acceleration&) {}),
                                                        layer);
    auto touch = TouchListener::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = std::move(handlers.began);
    touch->onTouchMoved = std::move(handlers.moved);
    // Must come before `ended` is moved from below: when no `cancelled` was given this copies
    // `ended`, and after the move there would be nothing dependable left to copy.
    touch->onTouchCancelled = handlers.cancelled ? std::move(handlers.cancelled) : handlers.ended;
    touch->onTouchEnded = std::move(handlers.ended);
    dispatcher().addEventListenerWithSceneGraphPriority(touch, layer);
}

Timeline* runTimeline(const char* file, Node* node) {
    auto timeline = Timeline::load(file);
    node->runAction(timeline);
    return timeline.get();
}

Timeline* restingTimeline(const char* file, Node* node) {
    Timeline* timeline = runTimeline(file, node);
    // Comes after runAction, so the timeline is already running on the node when it is sent to
    // frame 0 and paused there.
    timeline->gotoFrameAndPause(0);
    return timeline;
}

void drawTreeAt(Node* node, float globalZ) {
    node->setGlobalZOrder(globalZ);
    // Walks the children present now; one added later keeps its own global z-order, so call this
    // once the tree is complete.
    for (const auto& child : node->children()) drawTreeAt(child.get(), globalZ);
}

void addScreenEdge(Node* layer) {
    const Size visible = Director::instance().visibleSize();
    const Vec2 origin = Director::instance().visibleOrigin();
    auto edge = Node::create();
    edge->setName("screenEdge");
    // The edge box is centred on its node, so the node goes to the middle of the visible area:
    // with origin (0, 40) and size 800 x 400 that is (400, 240).
    edge->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    edge->setPhysicsBody(PhysicsBody::createEdgeBox(visible, kEdgeMaterial, kEdgeWidth));
    layer->addChild(edge);
}

void refuseContacts(Node* layer) {
    auto contacts = PhysicsContactListener::create();
    contacts->onContactBegin = [](PhysicsContact&) { return false; };
    contacts->onContactPreSolve = [](PhysicsContact&) { return false; };
    contacts->onContactPostSolve = [](PhysicsContact&) {};
    dispatcher().addEventListenerWithSceneGraphPriority(contacts, layer);
}
