#pragma once
// Decides which broadphase pairs exist: the kind groups, the layer matrix, and never two parts of the
// same body.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/CollisionLayers.h"

namespace engine::physics {

class OverlapFilter : public btOverlapFilterCallback {
public:
    explicit OverlapFilter(const CollisionLayers& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    const CollisionLayers& layers_;
};

} // namespace engine::physics
