// The world's fixed step and queries.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelSolver.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ClosestHitCallback.h"
#include "engine/physics/internal/PhysicsDispatcher.h"
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {

using physics::ToBt;
using physics::ToGlm;

// Object changes go into Bullet before the simulation and results come out after it. Wheels run
// after prepareBodies, so the recorded velocities do not include their effect, and contacts are
// updated last, once objects and triggers have their new poses.
void PhysicsWorld::OnFixedStep(double seconds) {
    float dt = static_cast<float>(seconds);
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    flush();
    refreshLayers();
    followKinematics();
    prepareBodies(dt);
    runWheels(dt);
    // With 0 substeps Bullet advances once by exactly dt instead of collecting time into steps of
    // its own.
    world_->stepSimulation(dt, 0);
    checkBrokenJoints();
    writeBack();
    followBodyTriggers();
    ++steps_;
    contacts_->Update(*dispatcher_);
}

void PhysicsWorld::refreshLayers() {
    for (Rigidbody* body : bodies_) {
        int layer = body->object().Layer();
        if (layer == body->layer_) continue;
        body->layer_ = layer;
        body->body_->setUserIndex2(layer);
        // Collision pairs are filtered when they form, so the proxy is made anew to drop pairs
        // chosen under the old layer.
        if (body->body_->isInWorld()) world_->refreshBroadphaseProxy(body->body_.get());
    }
}

void PhysicsWorld::followKinematics() {
    // A kinematic body goes where its object is; Bullet turns the move into a velocity for contacts.
    for (Rigidbody* body : bodies_) {
        if (!body->kinematic_) continue;
        const Object& o = body->object();
        btTransform pose = ToBt(o.Position() + o.Rotation() * body->com_, o.Rotation());
        if (!(pose == body->body_->getWorldTransform())) body->body_->setWorldTransform(pose);
    }
}

void PhysicsWorld::prepareBodies(float dt) {
    for (Rigidbody* body : bodies_) {
        btRigidBody& rb = *body->body_;
        // Sleeping bodies are left alone, and a kinematic body's velocity comes from its object's
        // movement.
        if (!body->kinematic_ && rb.isActive()) {
            // Dividing can slow a body but never reverse it: damping 50 with a 0.02 s step halves
            // the velocity, and larger values only bring it nearer to zero.
            if (body->linearDamping_ > 0.0f)
                rb.setLinearVelocity(rb.getLinearVelocity() / (1.0f + body->linearDamping_ * dt));
            if (body->angularDamping_ > 0.0f)
                rb.setAngularVelocity(rb.getAngularVelocity() / (1.0f + body->angularDamping_ * dt));
        }
        // Recorded after damping but before wheels and contacts act, since the solver replaces the
        // velocities a body had on impact.
        body->preVelocity_ = ToGlm(rb.getLinearVelocity());
        body->preAngularVelocity_ = ToGlm(rb.getAngularVelocity());
        body->preCentre_ = ToGlm(rb.getCenterOfMassPosition());
        glm::vec3 p = body->preCentre_;
        // The test is per axis while the message gives the straight-line distance. warnedFar_
        // keeps it from repeating at every step.
        if (!body->warnedFar_ && (std::fabs(p.x) > kWorldHalfExtent || std::fabs(p.z) > kWorldHalfExtent ||
                                  std::fabs(p.y) > kWorldHalfExtent)) {
            body->warnedFar_ = true;
            log::Warning("'{}' is {:.0f} m from the origin; physics loses precision beyond {:.0f} m",
                         body->object().Path(), glm::length(p), kWorldHalfExtent);
        }
    }
}

void PhysicsWorld::runWheels(float dt) {
    // Wheels without an owner are not reached through a body below, so their grounded state is
    // cleared here rather than left from an earlier step.
    for (WheelCollider* wheel : wheels_)
        if (!wheel->owner_) wheel->grounded_ = false;
    for (Rigidbody* body : bodies_)
        if (!body->wheels_.empty()) wheelSolver_->Step(*this, *body, dt);
}

void PhysicsWorld::writeBack() {
    // Parents first, so a child body's world pose is read against its parent's new pose.
    for (Rigidbody* body : bodies_) {
        // A kinematic body's object is the source of its pose, so nothing is written back.
        if (body->kinematic_) continue;
        const btTransform& pose = body->body_->getWorldTransform();
        glm::quat rotation = ToGlm(pose.getRotation());
        // Bullet's origin is the centre of mass, so the turned offset is taken off: a centre at y
        // = 5 with com_ at y = 0.5 and no rotation puts the object at y = 4.5.
        glm::vec3 position = ToGlm(pose.getOrigin()) - rotation * body->com_;
        body->object().SetWorldPoseFromSimulation(position, rotation);
    }
}

// Must run after writeBack, which moves the objects these triggers are placed by.
void PhysicsWorld::followBodyTriggers() {
    for (Collider* trigger : bodyTriggers_)
        updateStandalonePose(*trigger);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, const QueryFilter& filter) {
    float length = glm::length(direction);
    // The ray needs a finite end point, so an unlimited distance yields no hit, as do a zero
    // direction and NaN.
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(maxDistance)) return std::nullopt;
    // Applies pending changes first, so a query between steps does not see outdated shapes or
    // poses.
    flush();
    btVector3 from = ToBt(origin);
    btVector3 to = ToBt(origin + direction / length * maxDistance);
    physics::ClosestHitCallback callback(from, to, filter);
    // The default sub-simplex cast is off by centimetres on large boxes; wheels need millimetres.
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world_->rayTest(from, to, callback);
    if (!callback.hasHit() || !callback.collider) return std::nullopt;
    RaycastHit hit;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    // The fraction runs from 0 at the origin to 1 at the end point: 0.25 of a 40 m ray is 10 m.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.collider = callback.collider;
    hit.rigidbody = callback.collider->AttachedRigidbody();
    return hit;
}

} // namespace engine
