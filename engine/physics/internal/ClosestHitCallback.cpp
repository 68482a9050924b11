/*
 * Applies the engine's query filter to Bullet's closest-hit ray test in two stages.
 * `needsCollision` screens whole objects; a body is only compared with the ignored one there,
 * because its colliders can differ in layer and trigger flag. `addSingleResult` then finds the
 * exact collider and tests it before the hit may shorten the ray.
 */
#include "engine/physics/internal/ClosestHitCallback.h"

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine::physics {

// A body's user pointer is its Rigidbody, so its collider is read from the child shape instead. An
// index out of range falls back to the first child: with 3 children, both -1 and 7 give child 0. A
// body without children gives null.
Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() != static_cast<int>(ObjectKind::Body))
        return static_cast<Collider*>(object.getUserPointer());
    auto* compound = static_cast<const btCompoundShape*>(object.getCollisionShape());
    int children = compound->getNumChildShapes();
    if (children == 0) return nullptr;
    if (childIndex < 0 || childIndex >= children) childIndex = 0;
    return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

bool ClosestHitCallback::needsCollision(btBroadphaseProxy* proxy) const {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object->getUserIndex() == static_cast<int>(ObjectKind::Body))
        return static_cast<const Rigidbody*>(object->getUserPointer()) != filter_.ignoreBody;
    auto* collider = static_cast<const Collider*>(object->getUserPointer());
    return collider && accepts(*collider);
}

bool ClosestHitCallback::accepts(const Collider& c) const {
    if (c.IsTrigger() && !filter_.hitTriggers) return false;
    if (filter_.ignoreBody && c.AttachedRigidbody() == filter_.ignoreBody) return false;
    return (filter_.layerMask & CollisionLayers::Bit(c.object().Layer())) != 0;
}

btScalar ClosestHitCallback::addSingleResult(btCollisionWorld::LocalRayResult& result,
                                             bool normalInWorldSpace) {
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* hit = ColliderOf(*result.m_collisionObject, child);
    // Returning the present fraction leaves the ray at its length, so a refused collider does not
    // hide one behind it.
    if (!hit || !accepts(*hit)) return m_closestHitFraction; // keep looking past it
    collider = hit;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

} // namespace engine::physics
