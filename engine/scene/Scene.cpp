/*
 * Builds scenes sized to the current stage, numbers each one as it is constructed, and finds a
 * node's scene by climbing to its root.
 */
#include "engine/scene/Scene.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Stage.h"

namespace engine {

namespace {
uint64_t made = 0;
}  // namespace

Scene::Scene() : number_(++made) {}

void Scene::resetNumbers() { made = 0; }

Scene* Scene::of(const Node* node) {
    const Node* top = node;
    while (top && top->parent()) top = top->parent();
    // A detached subtree ends at some other node, so the cast gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(top));
}
Scene::~Scene() = default;

bool Scene::init() {
    setContentSize(Stage::current().designSize());
    return true;
}

RefPtr<Scene> Scene::create() { return createNode<Scene>(); }

RefPtr<Scene> Scene::createWithPhysics() {
    RefPtr<Scene> s = createNode<Scene>();
    if (s) s->physics_ = std::make_unique<PhysicsWorld>();
    return s;
}

}  // namespace engine
