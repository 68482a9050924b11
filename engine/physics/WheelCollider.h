#pragma once
// A wheel with a ray-cast suspension, on an object under the vehicle's Rigidbody. The wheel's centre
// hangs below the object's position along the object's -Y, at most `SuspensionDistance` down; the
// tyre grips along friction curves and pushes the body at the contact. Forward is the object's +Z
// turned by the steer angle about its +Y.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// The spring holds the body's share of weight (its mass over its wheel count) at `targetPosition` of
// the travel (0 fully extended … 1 fully compressed); `spring` (N/m) and `damper` (N·s/m) act around it.
struct SuspensionSpring {
    float spring = 50000.0f;
    float damper = 5000.0f;
    float targetPosition = 0.5f;
};

class WheelCollider : public Component {
public:
    WheelCollider() = default;
    ~WheelCollider() override;

    float Radius() const { return radius_; }
    void SetRadius(float metres);
    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    float SuspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float metres);
    const SuspensionSpring& Spring() const { return spring_; }
    void SetSpring(const SuspensionSpring& spring) { spring_ = spring; }
    // Height of the point where the tyre pushes the body, measured up from the contact along the
    // suspension; raising it reduces body roll.
    float ForceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float metres) { forceAppPointDistance_ = metres; }
    // Resistance of the free wheel to spinning (N·m per rad/s).
    float WheelDampingRate() const { return wheelDampingRate_; }
    void SetWheelDampingRate(float rate) { wheelDampingRate_ = rate < 0.0f ? 0.0f : rate; }
    const WheelFrictionCurve& ForwardFriction() const { return forward_; }
    void SetForwardFriction(const WheelFrictionCurve& curve) { forward_ = curve; }
    const WheelFrictionCurve& SidewaysFriction() const { return sideways_; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve) { sideways_ = curve; }

    // N·m; positive drives forward.
    float MotorTorque() const { return motorTorque_; }
    void SetMotorTorque(float torque) { motorTorque_ = torque; }
    // N·m; holds the wheel still up to this torque (negative values count as 0).
    float BrakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float torque) { brakeTorque_ = torque < 0.0f ? 0.0f : torque; }
    // Degrees about the object's +Y; positive turns towards +X.
    float SteerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees) { steerAngle_ = degrees; }

    float Rpm() const;
    float AngularVelocity() const { return omega_; } // rad/s, positive rolling forward
    bool IsGrounded() const { return grounded_; }
    // Fills `hit` and returns true while the wheel touches the ground.
    bool GetGroundHit(WheelHit& hit) const;
    // The centre of the wheel and its turned, spinning rotation, for the visible wheel.
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
    // The body whose forces this wheel carries; nullptr while it has none.
    Rigidbody* AttachedRigidbody() const { return owner_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class WheelSolver;

    float radius_ = 0.5f;
    float mass_ = 40.0f;
    float suspensionDistance_ = 0.25f;
    float forceAppPointDistance_ = 0.0f;
    float wheelDampingRate_ = 1.0f;
    SuspensionSpring spring_;
    WheelFrictionCurve forward_{0.2f, 1.0f, 0.8f, 0.75f, 1.0f};
    WheelFrictionCurve sideways_{0.25f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;

    // Kept by the physics step.
    PhysicsWorld* world_ = nullptr;
    Rigidbody* owner_ = nullptr;
    bool pending_ = false;
    bool grounded_ = false;
    WheelHit hit_;
    float extension_ = 0.25f; // distance from the object's position down to the wheel centre
    float omega_ = 0.0f;
    float spin_ = 0.0f; // radians turned, for the visible wheel
};

} // namespace engine
