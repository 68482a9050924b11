#pragma once
// Bullet skips pairs whose bodies both sleep; a trigger must keep seeing a body that fell asleep
// inside it, so pairs with a trigger are always tested — with the trigger algorithms, which only ask
// whether the shapes overlap.
#include <btBulletDynamicsCommon.h>

namespace engine::physics {

class PhysicsDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* shared, ebtDispatcherQueryType type) override;
};

} // namespace engine::physics
