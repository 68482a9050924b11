// The world's bodies: compound shapes and mass from their colliders, and the joints between them.
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine {

using physics::ToBt;
using physics::ToGlm;

namespace {
// Inertia per kilogram about the body's centre, from the colliders' shares (diagonal, body axes).
glm::vec3 combinedInertia(const std::vector<Collider*>& colliders,
                          const std::vector<Collider::MassShare>& shares,
                          const std::vector<glm::vec3>& centres, const std::vector<glm::quat>& rotations,
                          float totalVolume, const glm::vec3& com) {
    // Each collider adds its own inertia, turned into body axes, plus the parallel-axis term for
    // the distance of its centre from com. Two equal spheres of radius 0.5 at x = -1 and x = 1
    // have 0.1 each; about com at 0 the result is 0.1 on x and 0.1 + 1 = 1.1 on y and z.
    glm::vec3 inertia(0.0f);
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        // Volume stands in for mass, as if all colliders had one density. totalVolume must be
        // above zero, which the caller checks.
        float weight = shares[i].volume / totalVolume;
        glm::mat3 r = glm::mat3_cast(rotations[i]);
        glm::mat3 own = r *
                        glm::mat3(shares[i].inertiaPerKg.x, 0, 0, 0, shares[i].inertiaPerKg.y, 0, 0, 0,
                                  shares[i].inertiaPerKg.z) *
                        glm::transpose(r);
        glm::vec3 d = centres[i] - com;
        glm::vec3 shift(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y);
        // Just the diagonal is kept; products of inertia from turned or off-axis colliders are
        // dropped.
        inertia += weight * (glm::vec3(own[0][0], own[1][1], own[2][2]) + shift);
    }
    // Bullet reads a zero inertia as infinite, so without this floor the body could not turn about
    // that axis.
    return glm::max(inertia, glm::vec3(1e-4f));
}
} // namespace

void PhysicsWorld::rebuildCompound(Rigidbody& body) {
    body.compoundDirty_ = false;
    btRigidBody& rb = *body.body_;
    // The body leaves the Bullet world while its shape, pose and mass change, and addToBullet puts
    // it back once they agree again.
    removeFromBullet(body);
    std::vector<Collider::MassShare> shares;
    std::vector<glm::vec3> centres;
    std::vector<glm::quat> rotations;
    float volume = 0.0f;
    glm::vec3 weighted(0.0f);
    for (Collider* collider : body.colliders_) {
        shares.push_back(collider->Mass(collider->placedScale_));
        centres.push_back(collider->placedPosition_);
        rotations.push_back(collider->placedRotation_);
        volume += shares.back().volume;
        weighted += shares.back().volume * collider->placedPosition_;
    }
    glm::vec3 oldCom = body.com_;
    // A centre set by hand is kept. Otherwise volumes 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3.
    // With zero volume the centre falls back to the object's origin instead of dividing by zero.
    if (!body.comSet_) body.com_ = volume > 0.0f ? weighted / volume : glm::vec3(0.0f);
    body.inertiaPerKg_ = volume > 0.0f
                             ? combinedInertia(body.colliders_, shares, centres, rotations, volume, body.com_)
                             : glm::vec3(1.0f / 6.0f);

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.colliders_.size()));
    // Bullet takes a body's origin as its centre of mass, so the children are placed relative to
    // com_. The compound only points at the child shapes and does not own them.
    for (Collider* collider : body.colliders_)
        compound->addChildShape(ToBt(collider->placedPosition_ - body.com_, collider->placedRotation_),
                                collider->shape_.get());
    // The body must point at the new compound before the next line destroys the old one.
    rb.setCollisionShape(compound.get());
    body.compound_ = std::move(compound);
    if (!body.colliders_.empty()) {
        // Bodies take the grip of their first collider.
        rb.setFriction(body.colliders_.front()->Material().friction);
        rb.setRestitution(body.colliders_.front()->Material().bounciness);
    }

    const Object& o = body.object();
    btVector3 angular = rb.getAngularVelocity();
    // The centre moved by this much in world space, and a turning body has a different velocity
    // there. At 2 rad/s about y, a shift of 1 m along x adds -2 m/s along z, so the motion of the
    // body as a whole is unchanged.
    btVector3 shift = ToBt(o.Rotation() * (body.com_ - oldCom));
    rb.setWorldTransform(ToBt(o.Position() + o.Rotation() * body.com_, o.Rotation()));
    // Bullet derives a kinematic body's velocity from the gap between these two transforms;
    // keeping them equal stops the shifted centre from counting as movement.
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    if (!body.kinematic_) rb.setLinearVelocity(rb.getLinearVelocity() + angular.cross(shift));
    // This follows the pose change because the world inertia tensor is computed from the body's
    // current rotation.
    body.applyMassProperties();
    addToBullet(body);
    if (glm::any(glm::greaterThan(glm::abs(body.com_ - oldCom), glm::vec3(1e-6f)))) {
        // Joint frames are kept about the centre of mass.
        dropConstraints(body);
    }
}

// --- joints

void PhysicsWorld::makeConstraint(ConfigurableJoint& joint) {
    Rigidbody* a = joint.object().GetComponent<Rigidbody>();
    Rigidbody* b = joint.connected_.get();
    // A null b is allowed and ties the joint to the world. A missing body, one outside this world,
    // or a joint from a body to itself gets no constraint.
    if (!a || a->world_ != this || (b && b->world_ != this) || a == b) return;
    // The frames are captured once, from the pose at the first build. A rebuild after
    // dropConstraint reuses them, so a joint that has been pulled out of place does not take that
    // pose as its new rest.
    if (!joint.framed_) {
        const Object& oa = a->object();
        glm::vec3 worldAnchor = oa.TransformPoint(joint.anchor_);
        glm::quat worldAxes = oa.Rotation();
        joint.frameAPosition_ = joint.anchor_;
        joint.frameBPosition_ = b ? b->object().InverseTransformPoint(worldAnchor) : worldAnchor;
        joint.frameBRotation_ = b ? glm::inverse(b->object().Rotation()) * worldAxes : worldAxes;
        joint.framed_ = true;
    }
    // The stored frames are in object space, while Bullet wants them about the centre of mass: an
    // anchor at y = 1 with com_ at y = 0.25 becomes 0.75. Body a's own axes serve as the joint
    // axes.
    btTransform frameA(btQuaternion::getIdentity(), ToBt(joint.frameAPosition_ - a->com_));
    glm::vec3 bPosition = b ? joint.frameBPosition_ - b->com_ : joint.frameBPosition_;
    btTransform frameB(ToBt(joint.frameBRotation_), ToBt(bPosition));
    // The fixed body sits at the world origin, so the world-space frame B needs no conversion.
    btRigidBody& bodyB = b ? *b->body_ : btTypedConstraint::getFixedBody();
    auto constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(*a->body_, bodyB, frameA, frameB, RO_YXZ);
    btVector3 linearLow, linearHigh, angularLow, angularHigh;
    for (int i = 0; i < 3; ++i) {
        auto range = [](const auto& axis, float limit, btScalar& low, btScalar& high) {
            if (axis.motion == JointMotion::Free) {
                low = 1.0f; // low above high leaves the axis free
                high = -1.0f;
            } else {
                // Locked gives a range of zero width; otherwise a limit of 0.1 gives -0.1 to 0.1.
                low = axis.motion == JointMotion::Locked ? 0.0f : -limit;
                high = -low;
            }
        };
        range(joint.linear_[i], joint.linear_[i].limit, linearLow[i], linearHigh[i]);
        range(joint.angular_[i], glm::radians(joint.angular_[i].limit), angularLow[i], angularHigh[i]);
    }
    constraint->setLinearLowerLimit(linearLow);
    constraint->setLinearUpperLimit(linearHigh);
    constraint->setAngularLowerLimit(angularLow);
    constraint->setAngularUpperLimit(angularHigh);
    // Bullet compares impulses per step, so the force is multiplied by the step time: 500 N over a
    // 0.02 s step would be 10 N·s. An infinite force keeps Bullet's default threshold, which is
    // infinite too.
    if (std::isfinite(joint.breakForce_))
        constraint->setBreakingImpulseThreshold(joint.breakForce_ *
                                                static_cast<float>(Clock::kFixedDeltaTime));
    // The flag turns off collisions between the two linked bodies.
    world_->addConstraint(constraint.get(), true);
    joint.constraint_ = std::move(constraint);
    // The bodies are remembered here so that dropConstraint unlinks the same two, even if
    // connected_ has changed since.
    joint.bodyA_ = a;
    joint.bodyB_ = b;
    a->joints_.push_back(&joint);
    if (b) b->joints_.push_back(&joint);
    a->body_->activate(true);
}

void PhysicsWorld::dropConstraint(ConfigurableJoint& joint) {
    if (!joint.constraint_) return;
    // The world holds a plain pointer to the constraint, so it is removed there before it is
    // freed.
    world_->removeConstraint(joint.constraint_.get());
    joint.constraint_.reset();
    for (Rigidbody* body : {joint.bodyA_, joint.bodyB_})
        if (body) std::erase(body->joints_, &joint);
    joint.bodyA_ = joint.bodyB_ = nullptr;
}

void PhysicsWorld::dropConstraints(Rigidbody& body) {
    // A copy is walked because dropConstraint erases from body.joints_.
    auto joints = body.joints_;
    for (ConfigurableJoint* joint : joints)
        dropConstraint(*joint);
    if (!joints.empty()) jointsPending_ = true;
}

void PhysicsWorld::checkBrokenJoints() {
    // An index stays usable if an onBreak handler makes joints_ grow, where an iterator could
    // dangle.
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        ConfigurableJoint* joint = joints_[i];
        // Bullet disables a constraint once its impulse reaches the threshold, so a disabled one
        // counts as broken.
        if (!joint->constraint_ || joint->constraint_->isEnabled()) continue;
        // The constraint is gone and broken_ is set before onBreak runs, so the handler sees the
        // finished state.
        dropConstraint(*joint);
        joint->broken_ = true;
        log::Info("joint on '{}' broke", joint->object().Path());
        if (joint->onBreak) SafeCall(joint, "onBreak", [&] { joint->onBreak(*joint); });
    }
}

} // namespace engine
