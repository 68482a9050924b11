/*
 * Turns each wheel's ray hit into forces on the vehicle body, once per physics step. `Step` first
 * senses the wheels, filling `contacts_` with loads, grip limits and impulse denominators; `solve`
 * then applies the suspension and sweeps over the contacts to bring tyres, brakes and spin into
 * agreement, and `finish` writes the hits and turns the wheels. The order matters: grip limits
 * come from the slip that `finish` stored a step earlier, and `solve` sets the velocity biases
 * that later functions read. A kinematic body skips `solve`, as it takes no impulses.
 */
#include "engine/physics/WheelSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine {

using physics::ToBt;
using physics::ToGlm;

namespace {
constexpr float kTwoPi = 6.28318531f;

// Half m·r², the inertia of a solid disc: 40 kg at 0.5 m gives 5 kg·m². The floor keeps later
// divisions finite for tiny wheels.
float wheelInertia(const WheelCollider& w) {
    return std::max(0.5f * w.Mass() * w.Radius() * w.Radius(), 1e-3f);
}

// Keeps the tyre force inside the ellipse its two limits span.
void clampToEllipse(float& forward, float& side, float maxForward, float maxSide) {
    if (maxForward <= 0.0f || maxSide <= 0.0f) {
        forward = side = 0.0f;
        return;
    }
    float q = (forward / maxForward) * (forward / maxForward) + (side / maxSide) * (side / maxSide);
    if (q <= 1.0f) return;
    // Scaling both parts alike keeps the direction of the force. With both limits at 100, a wish
    // of 100 and 100 gives q = 2 and becomes about 70.7 each.
    float scale = 1.0f / std::sqrt(q);
    forward *= scale;
    side *= scale;
}
} // namespace

void WheelSolver::Step(PhysicsWorld& world, Rigidbody& body, float dt) {
    btRigidBody& rb = *body.body_;
    bool driven = !body.kinematic_;
    if (driven && !rb.isActive()) {
        bool input = std::any_of(body.wheels_.begin(), body.wheels_.end(),
                                 [](const WheelCollider* w) { return w->MotorTorque() != 0.0f; });
        if (!input) return; // a parked vehicle sleeps with its wheels as they were
        rb.activate(true);
    }
    float share = body.useGravity_
                      ? body.mass_ * glm::length(world.Gravity()) / static_cast<float>(body.wheels_.size())
                      : 0.0f;
    contacts_.clear();
    for (WheelCollider* wheel : body.wheels_) {
        Contact c;
        if (sense(world, body, *wheel, share, dt, c))
            contacts_.push_back(c);
        else if (driven)
            spinFree(*wheel, dt);
    }
    if (driven) solve(rb, dt);
    finish(rb, dt, driven);
}

bool WheelSolver::sense(PhysicsWorld& world, Rigidbody& body, WheelCollider& w, float share, float dt,
                        Contact& c) {
    const Object& o = w.object();
    glm::vec3 top = o.Position();
    glm::quat rotation = o.Rotation();
    glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    float travel = w.SuspensionDistance();
    QueryFilter filter{0xFFFFFFFFu, false, &body};
    // Long enough to reach the bottom of the fully extended wheel. The filter takes all layers but
    // skips triggers and the vehicle's own body, which the ray could otherwise hit first.
    auto hit = world.Raycast(top, -up, travel + w.Radius(), filter);
    if (!hit) {
        w.grounded_ = false;
        w.extension_ = travel;
        return false;
    }
    // With radius 0.5, travel 0.25 and a hit at 0.4 m the extension is -0.1: the visible wheel
    // stops at 0 while the spring sees a compression of 0.35.
    float extension = hit->distance - w.Radius();
    w.extension_ = std::clamp(extension, 0.0f, travel);
    float compression = travel - extension; // beyond the travel the spring keeps stiffening

    btRigidBody& rb = *body.body_;
    c.wheel = &w;
    c.normal = ToBt(hit->normal);
    glm::vec3 heading =
        rotation * (glm::angleAxis(glm::radians(w.SteerAngle()), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1));
    btVector3 forward = ToBt(heading);
    forward -= c.normal * forward.dot(c.normal);
    if (forward.length2() < 1e-8f)
        forward = c.normal.cross(ToBt(rotation * glm::vec3(1, 0, 0))).cross(c.normal);
    c.forward = forward.normalized();
    c.side = c.normal.cross(c.forward);
    c.hitPoint = ToBt(hit->point);
    c.point = c.hitPoint + ToBt(up) * w.ForceAppPointDistance();
    Rigidbody* groundBody = hit->rigidbody;
    c.groundVelocity = groundBody ? ToBt(groundBody->PointVelocity(hit->point)) : btVector3(0, 0, 0);
    c.ground = groundBody && !groundBody->IsKinematic() ? groundBody->body_.get() : nullptr;

    btVector3 arm = c.point - rb.getCenterOfMassPosition();
    btVector3 relative = rb.getVelocityInLocalPoint(arm) - c.groundVelocity;
    float closing = -relative.dot(c.normal);
    const SuspensionSpring& spring = w.Spring();
    // An explicit damper goes unstable once it would stop more than the wheel's share of the body.
    float shareMass = 1.0f / std::max(rb.computeImpulseDenominator(c.point, c.normal) *
                                          static_cast<float>(body.wheels_.size()),
                                      1e-9f);
    float damper = std::min(spring.damper, shareMass / dt);
    float target = std::clamp(spring.targetPosition, 0.0f, 1.0f) * travel;
    // At travel 0.25 and target 0.5 the spring is neutral at 0.125 m, where a still wheel carries
    // just `share`; 0.01 m deeper adds 500 N at 50000 N/m. The ground cannot pull, so the load
    // stops at zero.
    c.load = std::max(0.0f, share + spring.spring * (compression - target) + damper * closing);

    // `hit_` still holds the last step's slip here; a wheel that has just landed starts from zero
    // instead of an old value.
    float forwardSlip = w.grounded_ ? w.hit_.forwardSlip : 0.0f;
    float sideSlip = w.grounded_ ? w.hit_.sidewaysSlip : 0.0f;
    const WheelFrictionCurve& fc = w.ForwardFriction();
    const WheelFrictionCurve& sc = w.SidewaysFriction();
    // Up to the extremum the tyre grips fully; past it the curve's fall-off lets it slide.
    c.maxForward = fc.Evaluate(std::max(std::fabs(forwardSlip), fc.extremumSlip)) * c.load * dt;
    c.maxSide = sc.Evaluate(std::max(std::fabs(sideSlip), sc.extremumSlip)) * c.load * dt;
    c.inertia = wheelInertia(w);
    c.brakeMax = w.BrakeTorque() * dt;
    // An impulse changes the contact speed by itself times the denominator. `kForward` adds
    // r²/inertia because the same impulse also turns the wheel.
    c.kBody = std::max(rb.computeImpulseDenominator(c.point, c.forward), 1e-9f);
    c.kForward = c.kBody + w.Radius() * w.Radius() / c.inertia;
    c.kSide = std::max(rb.computeImpulseDenominator(c.point, c.side), 1e-9f);
    w.hit_.collider = hit->collider;
    return true;
}

void WheelSolver::spinFree(WheelCollider& w, float dt) {
    float inertia = wheelInertia(w);
    w.omega_ += w.MotorTorque() * dt / inertia;
    float brake = w.BrakeTorque() * dt / inertia;
    // The brake can stop the wheel but not reverse it: 500 N·m over 0.02 s on an inertia of 5
    // takes 2 rad/s, so 1.5 becomes 0 and 10 becomes 8.
    w.omega_ = std::fabs(w.omega_) <= brake ? 0.0f : w.omega_ - std::copysign(brake, w.omega_);
    // Dividing instead of subtracting keeps the spin's sign however large the damping rate is.
    w.omega_ /= 1.0f + w.WheelDampingRate() * dt / inertia;
}

void WheelSolver::solve(btRigidBody& rb, float dt) {
    btVector3 centre = rb.getCenterOfMassPosition();
    // What gravity and the forces already added will do this step, so the tyres hold against it.
    btVector3 gravity = (rb.getFlags() & BT_DISABLE_WORLD_GRAVITY) ? btVector3(0, 0, 0) : rb.getGravity();
    // The biases are only added to velocities read by the solver; applying them here would count
    // them twice, as Bullet integrates the same forces later.
    linearBias_ = (rb.getTotalForce() * rb.getInvMass() + gravity) * dt * rb.getLinearFactor();
    angularBias_ = (rb.getInvInertiaTensorWorld() * rb.getTotalTorque()) * dt * rb.getAngularFactor();
    for (Contact& c : contacts_) {
        btVector3 push = c.normal * (c.load * dt);
        rb.applyImpulse(push, c.point - centre);
        if (c.ground) c.ground->applyImpulse(-push, c.hitPoint - c.ground->getCenterOfMassPosition());
        WheelCollider& w = *c.wheel;
        w.omega_ += w.MotorTorque() * dt / c.inertia;
        w.omega_ /= 1.0f + w.WheelDampingRate() * dt / c.inertia;
    }
    // Each contact sees the velocity the ones before it left, so repeated sweeps let the wheels
    // settle against each other.
    for (int iteration = 0; iteration < kIterations; ++iteration)
        for (Contact& c : contacts_)
            solveContact(rb, c, centre);
    // The ground gets the summed tyre impulses once, after the sweeps, which work with the ground
    // velocity taken in `sense`.
    for (Contact& c : contacts_)
        if (c.ground)
            c.ground->applyImpulse(-(c.forward * c.forwardImpulse + c.side * c.sideImpulse),
                                   c.hitPoint - c.ground->getCenterOfMassPosition());
}

void WheelSolver::solveContact(btRigidBody& rb, Contact& c, const btVector3& centre) {
    WheelCollider& w = *c.wheel;
    float radius = w.Radius();
    btVector3 arm = c.point - centre;
    btVector3 v = rb.getLinearVelocity() + linearBias_ + (rb.getAngularVelocity() + angularBias_).cross(arm) -
                  c.groundVelocity;
    float along = v.dot(c.forward);
    // Impulses are kept as totals for the step and only the change is applied, so the clamps bound
    // the whole step and not a single sweep.
    float side = c.sideImpulse - v.dot(c.side) / c.kSide;
    // The wheel and its brake are solved together with the tyre: through the wheel's small inertia
    // separate constraints would hand the correction back and forth and let a braked truck creep.
    // First suppose the brake holds the wheel still and the tyre stops the ground under it.
    float forward = c.forwardImpulse - along / c.kBody;
    clampToEllipse(forward, side, c.maxForward, c.maxSide);
    // The brake impulse that would bring the spin to zero, tyre reaction included. With inertia 5,
    // spin 2 and no tyre change it is -10: a limit of 10 holds the wheel, a limit of 8 leaves 0.4
    // rad/s before the tyre acts.
    float brake = c.brakeImpulse + (forward - c.forwardImpulse) * radius - w.omega_ * c.inertia;
    float omega = 0.0f;
    if (std::fabs(brake) > c.brakeMax) {
        // It slips: the brake gives its most and the wheel turns with the tyre.
        brake = std::clamp(brake, -c.brakeMax, c.brakeMax);
        float turning = w.omega_ + (brake - c.brakeImpulse) / c.inertia;
        forward = c.forwardImpulse - (along - radius * turning) / c.kForward;
        side = c.sideImpulse - v.dot(c.side) / c.kSide;
        clampToEllipse(forward, side, c.maxForward, c.maxSide);
        omega = turning - (forward - c.forwardImpulse) * radius / c.inertia;
    }
    rb.applyImpulse(c.forward * (forward - c.forwardImpulse) + c.side * (side - c.sideImpulse), arm);
    w.omega_ = omega;
    c.forwardImpulse = forward;
    c.sideImpulse = side;
    c.brakeImpulse = brake;
}

void WheelSolver::finish(btRigidBody& rb, float dt, bool driven) {
    btVector3 centre = rb.getCenterOfMassPosition();
    btVector3 linear = rb.getLinearVelocity() + (driven ? linearBias_ : btVector3(0, 0, 0));
    btVector3 angular = rb.getAngularVelocity() + (driven ? angularBias_ : btVector3(0, 0, 0));
    for (Contact& c : contacts_) {
        WheelCollider& w = *c.wheel;
        btVector3 v = linear + angular.cross(c.point - centre) - c.groundVelocity;
        float along = v.dot(c.forward);
        if (!driven) w.omega_ = along / w.Radius(); // a held body's wheels just roll with it
        // The 1 m/s floor keeps slip finite near standstill: rim 5 over ground 4 gives 0.25, and
        // rim 0.5 over ground 0 gives 0.5.
        float scale = std::max(std::fabs(along), 1.0f);
        WheelHit& hit = w.hit_;
        hit.point = ToGlm(c.hitPoint);
        hit.normal = ToGlm(c.normal);
        hit.forwardDir = ToGlm(c.forward);
        hit.sidewaysDir = ToGlm(c.side);
        hit.force = c.load;
        hit.forwardSlip = (w.Radius() * w.omega_ - along) / scale;
        hit.sidewaysSlip = v.dot(c.side) / scale;
        w.grounded_ = true;
    }
    // Goes over the body's own list, since wheels in the air have no contact but still turn.
    for (WheelCollider* w : static_cast<Rigidbody*>(rb.getUserPointer())->wheels_)
        w->spin_ = std::fmod(w->spin_ + w->omega_ * dt, kTwoPi);
}

} // namespace engine
