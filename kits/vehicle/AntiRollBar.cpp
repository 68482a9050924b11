/*
 * Reads how far each wheel of an axle has dropped from its contact point and turns the left-right
 * difference into opposite vertical forces on the body.
 */
#include "kits/vehicle/AntiRollBar.h"

namespace kits::vehicle {

float SuspensionTravel(const engine::WheelCollider& wheel) {
    engine::WheelHit hit;
    if (!wheel.GetGroundHit(hit) || wheel.SuspensionDistance() <= 0.0f) return 1.0f;
    glm::vec3 local = wheel.object().InverseTransformPoint(hit.point);
    // With radius 0.5, suspension distance 0.3 and contact 0.65 below the wheel object, travel is
    // 0.15 / 0.3 = 0.5.
    return (-local.y - wheel.Radius()) / wheel.SuspensionDistance();
}

void ApplyAntiRoll(engine::Rigidbody& body, const engine::WheelCollider& left,
                   const engine::WheelCollider& right, float stiffness) {
    bool leftGrounded = left.IsGrounded(), rightGrounded = right.IsGrounded();
    if (!leftGrounded && !rightGrounded) return;
    // Left 0.2, right 0.8 and stiffness 10000 give -6000, which lifts the left side.
    float force = (SuspensionTravel(left) - SuspensionTravel(right)) * stiffness;
    if (leftGrounded) body.AddForceAtPosition(left.object().Up() * -force, left.object().Position());
    if (rightGrounded) body.AddForceAtPosition(right.object().Up() * force, right.object().Position());
}

} // namespace kits::vehicle
