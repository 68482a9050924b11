/*
 * Changes two dispatcher decisions for pairs with a trigger: whether they are tested and by which
 * algorithm. Other pairs, and trigger pairs for which no special algorithm is offered, take
 * Bullet's usual path.
 */
#include "engine/physics/internal/PhysicsDispatcher.h"

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/TriggerAlgorithms.h"

namespace engine::physics {

bool PhysicsDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    constexpr int kTrigger = static_cast<int>(ObjectKind::Trigger);
    // Both objects are asked, as each keeps its own list of objects to ignore.
    if (a->getUserIndex() == kTrigger || b->getUserIndex() == kTrigger)
        return a->checkCollideWith(b) && b->checkCollideWith(a);
    return btCollisionDispatcher::needsCollision(a, b);
}

btCollisionAlgorithm* PhysicsDispatcher::findAlgorithm(const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b,
                                                       btPersistentManifold* shared, ebtDispatcherQueryType type) {
    // Closest-point queries stay with Bullet, since the trigger algorithms measure only as far as
    // contact needs.
    if (type == BT_CONTACT_POINT_ALGORITHMS)
        if (btCollisionAlgorithm* algorithm = NewTriggerAlgorithm(*this, a, b, shared)) return algorithm;
    return btCollisionDispatcher::findAlgorithm(a, b, shared, type);
}

} // namespace engine::physics
