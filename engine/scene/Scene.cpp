/*
 * Makes scenes that take their size from the current stage; the physics variant gets its world
 * only after the node is made.
 */
#include "engine/scene/Scene.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Stage.h"

namespace engine {

Scene::Scene() = default;
// Defined here because unique_ptr needs the complete PhysicsWorld to delete it.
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
