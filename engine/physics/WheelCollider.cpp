/*
 * Checks the wheel's settings, joins the physics world while enabled, and turns the state the
 * solver leaves behind (`omega_`, `hit_`, `extension_`, `spin_`) into values for callers. The
 * reading functions change nothing, so they show the wheel as the last step left it, placed on the
 * object's present pose.
 */
#include "engine/physics/WheelCollider.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
float positive(float value, const char* what) {
    // Written as a negated comparison so that NaN fails too; the setters then throw before their
    // field changes.
    if (!(value > 0.0f) || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("wheel collider: {} must be positive, got {}", what, value));
    return value;
}
} // namespace

WheelCollider::~WheelCollider() {
    if (world_) world_->removeWheel(*this);
}

void WheelCollider::SetRadius(float metres) {
    radius_ = positive(metres, "radius");
}

void WheelCollider::SetMass(float kilograms) {
    mass_ = positive(kilograms, "mass");
}

void WheelCollider::SetSuspensionDistance(float metres) {
    suspensionDistance_ = positive(metres, "suspension distance");
}

float WheelCollider::Rpm() const {
    return omega_ * 60.0f / 6.28318531f;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    const Object& o = object();
    glm::quat base = o.Rotation();
    position = o.Position() - (base * glm::vec3(0, 1, 0)) * extension_;
    // Applied right to left: spin about the axle, then steer, then the object's rotation. Steering
    // before the spin would tilt the axle.
    rotation = base * glm::angleAxis(glm::radians(steerAngle_), glm::vec3(0, 1, 0)) *
               glm::angleAxis(spin_, glm::vec3(1, 0, 0));
}

void WheelCollider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(engine())) world->addWheel(*this);
}

void WheelCollider::OnDisable() {
    if (world_) world_->removeWheel(*this);
    // Makes GetGroundHit refuse the old hit, and the next grounded step start from zero slip.
    grounded_ = false;
}

} // namespace engine
