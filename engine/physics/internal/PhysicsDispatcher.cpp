#include "engine/physics/internal/PhysicsDispatcher.h"

#include "engine/physics/internal/BulletMath.h"

namespace engine::physics {

bool PhysicsDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    constexpr int kTrigger = static_cast<int>(ObjectKind::Trigger);
    if (a->getUserIndex() == kTrigger || b->getUserIndex() == kTrigger)
        return a->checkCollideWith(b) && b->checkCollideWith(a);
    return btCollisionDispatcher::needsCollision(a, b);
}

} // namespace engine::physics
