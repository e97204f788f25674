/*
 * Builds the demo screen: a layer loads its layout and timeline from one file, plays the "pulse"
 * animation, and answers a touch on the button with a sound and the "spin" animation.
 */
#include "app/run/DemoScene.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace wedding {

using namespace engine;

namespace {

class DemoLayer : public Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        auto root = LayoutLoader::load("demo/demo.csb");
        root_ = root.get();
        addChild(root);
        auto timeline = Timeline::load("demo/demo.csb");
        timeline_ = timeline.get();
        root_->runAction(timeline);
        timeline_->play("pulse", true);

        auto listener = TouchListener::create();
        listener->setSwallowTouches(true);
        // The touch is moved into root_'s space before it is held against the button's box. A miss
        // returns false before any sound or animation starts.
        listener->onTouchBegan = [this](const Touch& t) {
            Node* button = root_->find("button");
            if (!button->boundingBox().containsPoint(root_->convertTouchToNodeSpace(t))) return false;
            AudioEngine::instance().playEffect("sounds/selection.mp3", false, 1, 0, 1);
            timeline_->play("spin", false);
            return true;
        };
        Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }

private:
    // Neither pointer owns its object: init's own references end with it, so the child list and
    // the running action must keep both alive while touches can arrive.
    Node* root_ = nullptr;
    Timeline* timeline_ = nullptr;
};

}  // namespace

RefPtr<Scene> createDemoScene() {
    auto scene = Scene::create();
    scene->setScreenName("Demo");
    if (auto layer = createNode<DemoLayer>()) scene->addChild(layer);
    return scene;
}

}  // namespace wedding
