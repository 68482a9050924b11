#pragma once
// A simulated body. A dynamic body owns its pose: the physics step writes it to the object. A
// kinematic body follows its object and pushes dynamic bodies out of the way. The colliders on this
// object and on children without a body of their own make up its shape.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class ConfigurableJoint;
class PhysicsWorld;
class WheelCollider;

enum class ForceMode {
    Force,          // N, over the physics step
    Acceleration,   // m/s², mass ignored
    Impulse,        // N·s, at once
    VelocityChange, // m/s, at once, mass ignored
};

// Axes a body may not move along or turn about.
namespace freeze {
constexpr std::uint32_t kPositionX = 1, kPositionY = 2, kPositionZ = 4;
constexpr std::uint32_t kRotationX = 8, kRotationY = 16, kRotationZ = 32;
} // namespace freeze

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float kilograms); // throws std::invalid_argument unless positive and finite
    // Velocity lost per second, applied as v /= 1 + damping × dt each step (any value ≥ 0 is stable).
    float LinearDamping() const { return linearDamping_; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return angularDamping_; }
    void SetAngularDamping(float damping);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    // Kept for the renderer; poses are written to the object at every physics step.
    bool Interpolate() const { return interpolate_; }
    void SetInterpolate(bool interpolate) { interpolate_ = interpolate; }
    std::uint32_t Constraints() const { return constraints_; }
    void SetConstraints(std::uint32_t frozen);

    // Centre of mass in the object's space: the volume-weighted centre of the colliders unless set.
    glm::vec3 CenterOfMass() const { return com_; }
    void SetCenterOfMass(const glm::vec3& local);
    void ResetCenterOfMass();
    glm::vec3 WorldCenterOfMass() const;

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const; // rad/s, world axes
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    float Speed() const; // m/s
    glm::vec3 PointVelocity(const glm::vec3& worldPoint) const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();
    bool CanSleep() const { return canSleep_; }
    void SetCanSleep(bool canSleep);

    bool InWorld() const { return world_ != nullptr; }
    const std::vector<WheelCollider*>& Wheels() const { return wheels_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ConfigurableJoint;
    friend class ContactTracker;
    friend class WheelSolver;
    void applyMassProperties();
    void applyDynamicsFlags();
    glm::vec3 linearAcceleration(const glm::vec3& force, ForceMode mode, bool& instant) const;

    float mass_ = 1.0f;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    bool interpolate_ = false;
    bool canSleep_ = true;
    std::uint32_t constraints_ = 0;
    glm::vec3 com_{0.0f};
    bool comSet_ = false;
    glm::vec3 velocity_{0.0f}; // kept while not in a world
    glm::vec3 angularVelocity_{0.0f};

    // Kept by the world.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> colliders_;
    std::vector<WheelCollider*> wheels_;
    std::vector<ConfigurableJoint*> joints_;
    glm::vec3 inertiaPerKg_{1.0f / 6.0f};
    glm::vec3 preVelocity_{0.0f}; // before the current step, for impact speeds
    glm::vec3 preAngularVelocity_{0.0f};
    glm::vec3 preCentre_{0.0f};
    int depth_ = 0;
    bool compoundDirty_ = true;
    bool teleportPending_ = false;
    bool queued_ = false;
    bool warnedFar_ = false;
    int layer_ = 0;
    int serial_ = 0; // tells the broadphase which objects belong to one body
};

} // namespace engine
