/*
 * Keeps a body's settings and passes them on to its Bullet body while there is one. Setters store
 * the value first, so settings made outside a world are not lost; mass and sleep settings then go
 * through applyMassProperties and applyDynamicsFlags, which do nothing without a Bullet body.
 * Changes of gravity, kinematic state or centre of mass are handed to the world instead. Forces
 * and torques are not stored: without a Bullet body, or on a kinematic one, they are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine {

using physics::ToBt;
using physics::ToGlm;

namespace {
float nonNegative(float value, const char* what) {
    // NaN fails the comparison and infinity the second test, so neither reaches the damping
    // division in the step.
    if (!(value >= 0.0f) || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("rigid body: {} must be 0 or more, got {}", what, value));
    return value;
}
} // namespace

Rigidbody::Rigidbody() = default;

// Covers a body destroyed while still in a world, which would otherwise keep a dangling pointer to
// it.
Rigidbody::~Rigidbody() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(engine())) world->addBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody::SetMass(float kilograms) {
    // Checked before anything is stored, so a failed call leaves the old mass in place.
    if (!(kilograms > 0.0f) || !std::isfinite(kilograms))
        throw std::invalid_argument(fmt::format("rigid body: mass must be positive, got {}", kilograms));
    mass_ = kilograms;
    applyMassProperties();
}

void Rigidbody::SetLinearDamping(float damping) {
    linearDamping_ = nonNegative(damping, "linear damping");
}

void Rigidbody::SetAngularDamping(float damping) {
    angularDamping_ = nonNegative(damping, "angular damping");
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    if (world_) world_->bodyTypeChanged(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (world_) world_->bodyTypeChanged(*this);
}

// Replaces the whole set of frozen axes. kRotationX | kRotationZ, 8 + 32 = 40, lets a body turn
// about the vertical axis alone.
void Rigidbody::SetConstraints(std::uint32_t frozen) {
    constraints_ = frozen;
    applyMassProperties();
}

void Rigidbody::SetCanSleep(bool canSleep) {
    canSleep_ = canSleep;
    applyDynamicsFlags();
}

void Rigidbody::applyMassProperties() {
    if (!body_) return;
    if (kinematic_) {
        // Zero mass gives a zero inverse mass, so contacts and joints cannot push a kinematic
        // body.
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        // Inertia scales with mass: 0.5 per kilogram at 1200 kg is 600 kg·m².
        body_->setMassProps(mass_, ToBt(inertiaPerKg_ * mass_));
        auto axis = [&](std::uint32_t bit) { return (constraints_ & bit) ? 0.0f : 1.0f; };
        // Bullet multiplies velocity changes by these factors, so 0 freezes an axis. They apply to
        // world axes, not the body's own.
        body_->setLinearFactor(
            btVector3(axis(freeze::kPositionX), axis(freeze::kPositionY), axis(freeze::kPositionZ)));
        body_->setAngularFactor(
            btVector3(axis(freeze::kRotationX), axis(freeze::kRotationY), axis(freeze::kRotationZ)));
    }
    // Bullet caches the inverse inertia in world axes; without this, impulses before the next step
    // would use the old value.
    body_->updateInertiaTensor();
}

void Rigidbody::applyDynamicsFlags() {
    if (!body_) return;
    // The forced call is needed because setActivationState ignores requests to leave
    // DISABLE_DEACTIVATION. Kinematic bodies stay awake so that their moves are noticed.
    if (kinematic_ || !canSleep_)
        body_->forceActivationState(DISABLE_DEACTIVATION);
    else if (body_->getActivationState() == DISABLE_DEACTIVATION)
        body_->forceActivationState(ACTIVE_TAG);
    body_->setSleepingThresholds(0.05f, 0.05f);
    body_->setDamping(0.0f, 0.0f); // damping is applied by the world, without Bullet's clamp at 1
}

void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
    // Set before the early return, so choosing the value already computed still pins it against
    // later collider changes.
    comSet_ = true;
    if (glm::all(glm::lessThan(glm::abs(local - com_), glm::vec3(1e-6f)))) return;
    com_ = local;
    if (world_) world_->centreOfMassChanged(*this);
}

void Rigidbody::ResetCenterOfMass() {
    // com_ keeps its old value here; without a world nothing recomputes it yet.
    comSet_ = false;
    if (world_) world_->centreOfMassChanged(*this);
}

glm::vec3 Rigidbody::WorldCenterOfMass() const {
    return object().TransformPoint(com_);
}

glm::vec3 Rigidbody::Velocity() const {
    return body_ ? ToGlm(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    velocity_ = velocity;
    // The value is still stored above, but a kinematic body's velocity comes from its movement, so
    // Bullet is not told.
    if (!body_ || kinematic_) return;
    body_->setLinearVelocity(ToBt(velocity));
    body_->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return body_ ? ToGlm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    if (!body_ || kinematic_) return;
    body_->setAngularVelocity(ToBt(radiansPerSecond));
    body_->activate(true);
}

float Rigidbody::Speed() const {
    return glm::length(Velocity());
}

glm::vec3 Rigidbody::PointVelocity(const glm::vec3& worldPoint) const {
    // The turn adds to the centre's velocity: at 2 rad/s about y, a point 3 m out along x moves 6
    // m/s faster along -z.
    if (!body_) return velocity_ + glm::cross(angularVelocity_, worldPoint - WorldCenterOfMass());
    return ToGlm(body_->getVelocityInLocalPoint(ToBt(worldPoint) - body_->getCenterOfMassPosition()));
}

// Returns a force or impulse, not an acceleration. Bullet divides by mass, so the modes that
// ignore mass are multiplied by it first: a VelocityChange of 3 on 1000 kg becomes 3000 N·s and
// adds 3 m/s.
glm::vec3 Rigidbody::linearAcceleration(const glm::vec3& force, ForceMode mode, bool& instant) const {
    instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    return massless ? force * mass_ : force;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    AddForceAtPosition(force, WorldCenterOfMass(), mode);
}

void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
    AddForce(object().TransformDirection(localForce), mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    if (!body_ || kinematic_) return;
    bool instant;
    btVector3 f = ToBt(linearAcceleration(force, mode, instant));
    // A zero force returns before activate, so it does not wake a sleeping body.
    if (f.isZero()) return;
    // Bullet wants the offset from the centre of mass; a force off the centre also turns the body.
    btVector3 arm = ToBt(worldPoint) - body_->getCenterOfMassPosition();
    if (instant)
        body_->applyImpulse(f, arm);
    else
        body_->applyForce(f, arm);
    body_->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!body_ || kinematic_) return;
    btVector3 t = ToBt(torque);
    if (t.isZero()) return;
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Scale by the inertia about the world axes so the mass does not matter.
        const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
        // Multiplying from the left applies the inverse rotation. The inertia is diagonal only in
        // body axes, so scaling happens there: 2 rad/s about an axis with 600 kg·m² becomes an
        // impulse of 1200, which Bullet divides back to 2.
        btVector3 local = t * basis; // into body axes
        local *= ToBt(inertiaPerKg_ * mass_);
        t = basis * local;
    }
    if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange)
        body_->applyTorqueImpulse(t);
    else
        body_->applyTorque(t);
    body_->activate(true);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode) {
    AddTorque(object().TransformDirection(localTorque), mode);
}

bool Rigidbody::IsSleeping() const {
    return body_ && !kinematic_ && !body_->isActive();
}

void Rigidbody::Sleep() {
    if (!body_ || kinematic_) return;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // With canSleep_ off the body is stopped but stays active.
    if (canSleep_) body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

} // namespace engine
