#pragma once
// Holds this object's body to another body (or to a fixed point in the world) at an anchor: each
// linear and angular axis is locked, limited or free. The joint's axes are this object's axes when
// the joint comes into force; angles are measured from the pose the two bodies had then.
#include <functional>
#include <limits>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

class PhysicsWorld;
class Rigidbody;

enum class JointMotion { Locked, Limited, Free };

class ConfigurableJoint : public Component {
public:
    ConfigurableJoint();
    ~ConfigurableJoint() override;

    // nullptr holds the body to the world.
    Rigidbody* ConnectedBody() const { return connected_.get(); }
    void SetConnectedBody(Rigidbody* body);
    // In this object's space.
    glm::vec3 Anchor() const { return anchor_; }
    void SetAnchor(const glm::vec3& local);

    // Linear axes X, Y, Z (0, 1, 2) of the joint; `limit` in metres either way.
    void SetLinearMotion(int axis, JointMotion motion, float limit = 0.0f);
    // Angular axes: 0 pitch (about X), 1 yaw (about Y), 2 roll (about Z); `limitDegrees` either way.
    // Pitch works within ±85°; yaw and roll up to ±180°.
    void SetAngularMotion(int axis, JointMotion motion, float limitDegrees = 0.0f);
    // The joint breaks when it has to hold more than this (N); infinite by default.
    float BreakForce() const { return breakForce_; }
    void SetBreakForce(float newtons);
    bool IsBroken() const { return broken_; }
    bool InForce() const { return constraint_ != nullptr; }
    // Pitch, yaw and roll (x, y, z) of this body relative to the connected one, degrees.
    glm::vec3 CurrentAngles() const;

    // Called once when the joint breaks.
    std::function<void(ConfigurableJoint&)> onBreak;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    struct Axis {
        JointMotion motion = JointMotion::Locked;
        float limit = 0.0f;
    };
    void changed();

    Ref<Rigidbody> connected_;
    glm::vec3 anchor_{0.0f};
    Axis linear_[3];
    Axis angular_[3];
    float breakForce_ = std::numeric_limits<float>::infinity();
    bool broken_ = false;

    // Kept by the world.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    Rigidbody* bodyA_ = nullptr; // what the constraint was made with
    Rigidbody* bodyB_ = nullptr;
    bool framed_ = false;            // frames fixed at the first coupling, kept when the constraint is remade
    glm::vec3 frameAPosition_{0.0f}; // in body A's object space
    glm::vec3 frameBPosition_{0.0f}; // in body B's object space (world space without a body)
    glm::quat frameBRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace engine
