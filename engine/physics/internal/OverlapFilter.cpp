#include "engine/physics/internal/OverlapFilter.h"

namespace engine::physics {

bool OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    // Layers live in user index 2, the owning body's serial in user index 3.
    if (!layers_.Collides(objectA->getUserIndex2(), objectB->getUserIndex2())) return false;
    int bodyA = objectA->getUserIndex3();
    return bodyA == 0 || bodyA != objectB->getUserIndex3();
}

} // namespace engine::physics
