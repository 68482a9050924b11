#pragma once
// The nearest ray hit that passes a query filter, down to the collider inside a body's compound.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
}

namespace engine::physics {

class ClosestHitCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestHitCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
        : ClosestRayResultCallback(from, to), filter_(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    Collider* collider = nullptr;

private:
    bool accepts(const Collider& collider) const;
    const QueryFilter& filter_;
};

// The collider of a collision object; for a body, the compound child `childIndex`.
Collider* ColliderOf(const btCollisionObject& object, int childIndex);

} // namespace engine::physics
