/*
 * Passes enabling, disabling and changes of a collider on to its physics world; while world_ is
 * null, changes are only stored.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->removeCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
    // An unchanged flag would otherwise cost a rebuild of the shape.
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    ShapeChanged();
}

const PhysicMaterial& Collider::Material() const {
    static const PhysicMaterial kDefault; // immutable default, shared by colliders without one
    return material_ ? *material_ : kDefault;
}

void Collider::SetMaterial(std::shared_ptr<const PhysicMaterial> material) {
    material_ = std::move(material);
    if (world_) world_->materialChanged(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(engine())) world->addCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->removeCollider(*this);
}

void Collider::ShapeChanged() {
    // Set even outside a world, so the change is not lost before the collider joins one.
    shapeDirty_ = true;
    if (world_) world_->colliderChanged(*this);
}

} // namespace engine
