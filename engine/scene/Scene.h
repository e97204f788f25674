#pragma once
// A scene: the root of one screen, of the design size (960 x 640), origin at
// the bottom left. The director runs one scene at a time.

#include <cstdint>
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

    // The scene's number: scenes are numbered as they are made, from 1 (the
    // trace names a screen by it, and its sounds are played under it).
    uint64_t number() const { return number_; }
    // Numbering starts again from 1 (the director's reset, so each test counts alike).
    static void resetNumbers();
    // From the moment a change of scene is asked for while this scene is on the
    // stage, it is being left (set by the director; it never goes back).
    bool isBeingLeft() const { return beingLeft_; }
    void setBeingLeft() { beingLeft_ = true; }
    // The scene `node` is in (null when it is in none).
    static Scene* of(const Node* node);

    bool init() override;
    Scene();
    ~Scene() override;

private:
    std::string screenName_;
    std::unique_ptr<PhysicsWorld> physics_;
    uint64_t number_;
    bool beingLeft_ = false;
};

}  // namespace engine
