#pragma once
// Bullet skips pairs whose bodies both sleep; a trigger must keep seeing a body that fell asleep
// inside it, so pairs with a trigger are always tested.
#include <btBulletDynamicsCommon.h>

namespace engine::physics {

class PhysicsDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

} // namespace engine::physics
