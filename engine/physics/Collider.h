#pragma once
// Base of the shapes that collide or, as triggers, report what enters them. A collider belongs to the
// nearest Rigidbody up the hierarchy (its shapes make up that body); without one it is static scenery.
#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicMaterial.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    // The shared default material when none was set.
    const PhysicMaterial& Material() const;
    const std::shared_ptr<const PhysicMaterial>& SharedMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<const PhysicMaterial> material);
    // The body this collider is part of; nullptr for static scenery or while not in a world.
    Rigidbody* AttachedRigidbody() const { return owner_; }
    bool InWorld() const { return world_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    // Volume and inertia per kilogram about the shape's centre, for the body's mass distribution.
    struct MassShare {
        float volume = 0.0f;
        glm::vec3 inertiaPerKg{0.0f};
    };

protected:
    Collider();
    // Subclasses call this after a change of size or data; the shape is rebuilt before the next step.
    void ShapeChanged();
    // The shape in the object's space, with the object's world scale applied.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) = 0;
    // Where the shape's origin sits in the object's space (unscaled).
    virtual glm::vec3 ShapeCentre() const { return glm::vec3(0.0f); }
    virtual MassShare Mass(const glm::vec3& scale) const = 0;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    bool trigger_ = false;
    std::shared_ptr<const PhysicMaterial> material_;

    // Kept by the world.
    PhysicsWorld* world_ = nullptr;
    Rigidbody* owner_ = nullptr;
    std::uint64_t id_ = 0;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> standalone_; // static solids and every trigger
    bool attached_ = false; // shape placed in the world (standalone or in the owner's compound)
    bool pending_ = false;  // waits in the world's list to be (re)placed
    bool shapeDirty_ = true;
    glm::vec3 placedPosition_{0.0f}; // relative to the owner body's object, when in a compound
    glm::quat placedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 placedScale_{1.0f};
};

} // namespace engine
