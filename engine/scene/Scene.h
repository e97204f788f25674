#pragma once
// A scene: the root of one screen, of the design size (960 x 640), origin at
// the bottom left. The director runs one scene at a time.

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class PhysicsWorld;

class Scene : public Node {
public:
    // A plain scene of the design size.
    static RefPtr<Scene> create();
    // A scene holding a physics world.
    static RefPtr<Scene> createWithPhysics();

    // The class name of the screen it holds (e.g. "MainMenu"); traced when the scene enters.
    void setScreenName(std::string name) { screenName_ = std::move(name); }
    const std::string& screenName() const { return screenName_; }
    // The physics world, or null for a plain scene.
    PhysicsWorld* physicsWorld() const { return physics_.get(); }

    bool init() override;
    Scene();
    ~Scene() override;

private:
    std::string screenName_;
    std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace engine
