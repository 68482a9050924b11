/*
 * Stores a joint's settings and reports each change to the physics world that holds it, if any. A
 * new connected body or anchor clears framed_, so the frames are taken afresh; changing motions,
 * limits or the break force leaves it set, so angles stay measured from the same pose.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine {
namespace {
void checkAxis(int axis) {
    if (axis < 0 || axis > 2) throw std::out_of_range(fmt::format("joint axis {} is not 0, 1 or 2", axis));
}
} // namespace

ConfigurableJoint::ConfigurableJoint() = default;

ConfigurableJoint::~ConfigurableJoint() {
    if (world_) world_->removeJoint(*this);
}

void ConfigurableJoint::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(engine())) world->addJoint(*this);
}

void ConfigurableJoint::OnDisable() {
    if (world_) world_->removeJoint(*this);
}

void ConfigurableJoint::changed() {
    if (world_) world_->jointChanged(*this);
}

void ConfigurableJoint::SetConnectedBody(Rigidbody* body) {
    connected_ = body;
    framed_ = false; // a new coupling takes the pose of the moment
    // Without this a joint that broke would still report itself broken after getting a new body.
    broken_ = false;
    changed();
}

void ConfigurableJoint::SetAnchor(const glm::vec3& local) {
    anchor_ = local;
    framed_ = false;
    changed();
}

void ConfigurableJoint::SetLinearMotion(int axis, JointMotion motion, float limit) {
    checkAxis(axis);
    // The limit reaches equally far both ways, so its sign is dropped.
    linear_[axis] = {motion, std::fabs(limit)};
    changed();
}

void ConfigurableJoint::SetAngularMotion(int axis, JointMotion motion, float limitDegrees) {
    checkAxis(axis);
    // A yaw of -200 is stored as 180 and a pitch of 120 as 85.
    float most = axis == 0 ? 85.0f : 180.0f;
    angular_[axis] = {motion, std::fmin(std::fabs(limitDegrees), most)};
    changed();
}

void ConfigurableJoint::SetBreakForce(float newtons) {
    // Written as a negation so that NaN is refused too; infinity, the default, passes.
    if (!(newtons > 0.0f)) throw std::invalid_argument("joint break force must be positive");
    breakForce_ = newtons;
    changed();
}

glm::vec3 ConfigurableJoint::CurrentAngles() const {
    if (!constraint_) return glm::vec3(0.0f);
    // Refreshes Bullet's cached angles from the bodies' present poses; getAngle then gives
    // radians.
    constraint_->calculateTransforms();
    return glm::degrees(
        glm::vec3(constraint_->getAngle(0), constraint_->getAngle(1), constraint_->getAngle(2)));
}

} // namespace engine
