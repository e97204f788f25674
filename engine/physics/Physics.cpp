/*
 * Makes edge-box bodies through the private constructor; dynamic flag, contact mask and node keep
 * their defaults.
 */
#include "engine/physics/Physics.h"

namespace engine {

RefPtr<PhysicsBody> PhysicsBody::createEdgeBox(Size size, PhysicsMaterial material, float borderWidth) {
    RefPtr<PhysicsBody> b(new PhysicsBody);
    b->size_ = size;
    b->material_ = material;
    b->border_ = borderWidth;
    return b;
}

}  // namespace engine
