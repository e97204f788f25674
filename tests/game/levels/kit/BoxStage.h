#pragma once
// A bare layer on the stage and 40 x 40 boxes on it, for the kit's tests of
// tasks: what a task touches needs only a box, shown or hidden, where it lies.

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/Harness.h"

class BoxStage : public harness::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto scene = engine::Scene::create();
        auto layer = engine::Layer::create();
        layer_ = layer.get();
        scene->addChild(layer);
        runScene(scene);
    }
    // A box centred on `at`, in `parent` (the layer if none).
    engine::Node* box(engine::Vec2 at, engine::Node* parent = nullptr) {
        auto n = engine::Node::create();
        n->setContentSize({40, 40});
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(at);
        engine::Node* raw = n.get();
        (parent ? parent : layer_)->addChild(n);
        return raw;
    }

    engine::Layer* layer_ = nullptr;
};
