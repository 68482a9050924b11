/*
 * Keeps a Bullet world in line with the engine's components. Adding, changing or teleporting a
 * component mostly sets flags and puts it in a pending list; flush later works those lists off in
 * a fixed order, so several changes to one component cost one placement. A solid collider below a
 * body becomes a child of that body's compound, while triggers and colliders without a body get a
 * collision object of their own. Components and world refer to each other through raw pointers, so
 * the remove methods and the destructor clear both sides.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelSolver.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/OverlapFilter.h"
#include "engine/physics/internal/PhysicsDispatcher.h"

namespace engine {

using physics::ToBt;
using physics::ToGlm;

namespace {
// Removes the first match and keeps the order of the rest; an item that is not in the list is
// ignored, which detach relies on.
template <typename T> void eraseOne(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
} // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<physics::PhysicsDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    filter_ = std::make_unique<physics::OverlapFilter>(layers_);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(ToBt(gravity_));
    // Code that moves a static object must therefore refresh its bounding box itself, as
    // updateStandalonePose does.
    world_->setForceUpdateAllAabbs(false); // static scenery is refreshed when it moves
    contacts_ = std::make_unique<ContactTracker>();
    wheelSolver_ = std::make_unique<WheelSolver>();
    engine.ProvideService<PhysicsWorld>(*this);
    engine.AddSubsystem(*this);
    // Comes last because the add methods use the Bullet world built above.
    adoptExisting();
}

PhysicsWorld::~PhysicsWorld() {
    engine_.RemoveSubsystem(*this);
    engine_.WithdrawService<PhysicsWorld>(*this);
    // Bullet objects go while the world that holds them still exists: joints, bodies, then shapes.
    for (ConfigurableJoint* joint : joints_) {
        dropConstraint(*joint);
        joint->world_ = nullptr;
    }
    for (WheelCollider* wheel : wheels_) {
        wheel->world_ = nullptr;
        wheel->owner_ = nullptr;
    }
    // The rigid body is freed before the compound it points to, and the colliders' own shapes
    // follow in the next loop.
    for (Rigidbody* body : bodies_) {
        removeFromBullet(*body);
        body->body_.reset();
        body->compound_.reset();
        body->colliders_.clear();
        body->wheels_.clear();
        body->world_ = nullptr;
    }
    for (Collider* collider : colliders_) {
        if (collider->standalone_) world_->removeCollisionObject(collider->standalone_.get());
        collider->standalone_.reset();
        collider->shape_.reset();
        collider->attached_ = false;
        collider->owner_ = nullptr;
        collider->world_ = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::Of(const Engine& engine) {
    return engine.Service<PhysicsWorld>();
}

// The order of components on an object does not matter: a collider met before its body is queued,
// and its owner is looked up at the next flush.
void PhysicsWorld::adoptExisting() {
    // Components enabled before the world existed join it now.
    engine_.ForEachObject(false, [&](Object& o) {
        for (auto& component : o.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* body = dynamic_cast<Rigidbody*>(component.get())) addBody(*body);
            if (auto* collider = dynamic_cast<Collider*>(component.get())) addCollider(*collider);
            if (auto* wheel = dynamic_cast<WheelCollider*>(component.get())) addWheel(*wheel);
            if (auto* joint = dynamic_cast<ConfigurableJoint*>(component.get())) addJoint(*joint);
        }
        return true;
    });
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    // Bullet hands new world gravity to active bodies alone, so this loop also reaches the
    // sleeping ones. Bodies with gravity switched off keep their zero.
    for (Rigidbody* body : bodies_)
        if (body->useGravity_ && body->body_) body->body_->setGravity(ToBt(gravity));
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    layers_.SetCollides(a, b, collide);
    // Existing pairs were made under the old matrix.
    btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        world_->refreshBroadphaseProxy(objects[i]);
}

// --- registration

void PhysicsWorld::addCollider(Collider& collider) {
    if (collider.world_ == this) return;
    collider.world_ = this;
    // Ids start at 1, and a collider that leaves and joins again gets a new one.
    collider.id_ = ++nextId_;
    collider.shapeDirty_ = true;
    colliders_.push_back(&collider);
    queue(collider);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (collider.world_ != this) return;
    // Must come before the shape is freed below, since the world or the owner's compound still
    // points to it.
    detach(collider);
    contacts_->Forget(collider);
    eraseOne(colliders_, &collider);
    // The pending list holds raw pointers, so an entry left behind would be resolved after the
    // collider is gone.
    if (collider.pending_) eraseOne(pendingColliders_, &collider);
    collider.pending_ = false;
    collider.shape_.reset();
    collider.world_ = nullptr;
}

// Leaves the decision to resolve, which rebuilds the shape if shapeDirty_ is set or the scale
// differs, and re-places the collider if its owner or trigger state changed.
void PhysicsWorld::colliderChanged(Collider& collider) {
    queue(collider);
}

// A standalone object takes the new values at once. A collider inside a compound has no Bullet
// object of its own, so the owner's compound is marked for rebuilding at the next flush.
void PhysicsWorld::materialChanged(Collider& collider) {
    if (collider.standalone_) {
        collider.standalone_->setFriction(collider.Material().friction);
        collider.standalone_->setRestitution(collider.Material().bounciness);
    } else if (collider.owner_) {
        queue(*collider.owner_);
        collider.owner_->compoundDirty_ = true;
    }
}

// The body enters the world at once with an empty compound; its colliders and wheels are queued
// and join it at the next flush.
void PhysicsWorld::addBody(Rigidbody& body) {
    if (body.world_ == this) return;
    body.world_ = this;
    body.serial_ = ++nextBodyIndex_;
    body.layer_ = body.object().Layer();
    body.compound_ = std::make_unique<btCompoundShape>(true);
    btRigidBody::btRigidBodyConstructionInfo info(body.mass_, nullptr, body.compound_.get(),
                                                  ToBt(body.inertiaPerKg_ * body.mass_));
    body.body_ = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *body.body_;
    rb.setUserPointer(&body);
    rb.setUserIndex(static_cast<int>(physics::ObjectKind::Body));
    rb.setUserIndex2(body.layer_);
    rb.setUserIndex3(body.serial_);
    const Object& o = body.object();
    // Bullet puts a body's origin at its centre of mass, so the local offset is rotated and added.
    // With the object at (10, 0, 0), turned 90 degrees about y, and com_ (0, 0, 1), the body sits
    // at (11, 0, 0).
    rb.setWorldTransform(ToBt(o.Position() + o.Rotation() * body.com_, o.Rotation()));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    if (body.kinematic_)
        rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.applyMassProperties();
    body.applyDynamicsFlags();
    // Velocities saved by removeBody come back here, so a dynamic body that is removed and added
    // again carries on at its old speed.
    if (!body.kinematic_) {
        rb.setLinearVelocity(ToBt(body.velocity_));
        rb.setAngularVelocity(ToBt(body.angularVelocity_));
    }
    bodies_.push_back(&body);
    bodiesUnsorted_ = true;
    addToBullet(body);
    body.compoundDirty_ = true;
    queue(body);
    queueSubtree(body.object(), false); // its colliders and wheels now belong to it
    // Joints without a constraint get another try now that this body exists.
    jointsPending_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    if (body.world_ != this) return;
    // Constraints refer to the Bullet body, so they go before it is freed.
    dropConstraints(body);
    // Detaches by hand: detach would erase from the list being walked, and the compound is about
    // to be thrown away anyway. The queued colliders then find a body further up or become static.
    for (Collider* collider : body.colliders_) {
        collider->attached_ = false;
        collider->owner_ = nullptr;
        queue(*collider);
    }
    body.colliders_.clear();
    // Collected first because detach erases from bodyTriggers_, which would upset a loop over that
    // list.
    std::vector<Collider*> riders;
    for (Collider* trigger : bodyTriggers_)
        if (trigger->owner_ == &body) riders.push_back(trigger);
    for (Collider* trigger : riders) {
        detach(*trigger);
        queue(*trigger);
    }
    for (WheelCollider* wheel : body.wheels_) {
        wheel->owner_ = nullptr;
        wheel->grounded_ = false;
        queue(*wheel);
    }
    body.wheels_.clear();
    if (body.queued_) eraseOne(pendingBodies_, &body);
    body.queued_ = false;
    // Read back before the Bullet body is freed, so addBody can restore them.
    body.velocity_ = ToGlm(body.body_->getLinearVelocity());
    body.angularVelocity_ = ToGlm(body.body_->getAngularVelocity());
    removeFromBullet(body);
    body.body_.reset();
    body.compound_.reset();
    eraseOne(bodies_, &body);
    body.world_ = nullptr;
}

void PhysicsWorld::bodyTypeChanged(Rigidbody& body) {
    if (!body.body_) return;
    btRigidBody& rb = *body.body_;
    // Bullet sorts bodies into broadphase groups when they are added, so a switch re-adds the body.
    removeFromBullet(body);
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.kinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Clears the speed left from its time as a dynamic body.
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    }
    rb.setCollisionFlags(flags);
    body.applyMassProperties();
    body.applyDynamicsFlags();
    const Object& o = body.object();
    rb.setWorldTransform(ToBt(o.Position() + o.Rotation() * body.com_, o.Rotation()));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    addToBullet(body);
}

void PhysicsWorld::centreOfMassChanged(Rigidbody& body) {
    if (!body.body_) return;
    // The compound's origin is the centre of mass, so moving that shifts the children relative to
    // it.
    body.compoundDirty_ = true;
    queue(body);
}

void PhysicsWorld::addWheel(WheelCollider& wheel) {
    if (wheel.world_ == this) return;
    wheel.world_ = this;
    wheels_.push_back(&wheel);
    queue(wheel);
}

void PhysicsWorld::removeWheel(WheelCollider& wheel) {
    if (wheel.world_ != this) return;
    // Both the owner and the pending list may hold this wheel, and neither may keep the pointer.
    if (wheel.owner_) eraseOne(wheel.owner_->wheels_, &wheel);
    if (wheel.pending_) eraseOne(pendingWheels_, &wheel);
    wheel.pending_ = false;
    wheel.owner_ = nullptr;
    eraseOne(wheels_, &wheel);
    wheel.world_ = nullptr;
}

void PhysicsWorld::addJoint(ConfigurableJoint& joint) {
    if (joint.world_ == this) return;
    joint.world_ = this;
    joints_.push_back(&joint);
    jointsPending_ = true;
}

void PhysicsWorld::removeJoint(ConfigurableJoint& joint) {
    if (joint.world_ != this) return;
    dropConstraint(joint);
    eraseOne(joints_, &joint);
    joint.world_ = nullptr;
}

void PhysicsWorld::jointChanged(ConfigurableJoint& joint) {
    // The old constraint goes now; flush builds its replacement from the new settings.
    dropConstraint(joint);
    jointsPending_ = true;
}

// --- teleports and scene changes

void PhysicsWorld::OnTeleported(Object& object) {
    if (colliders_.empty() && bodies_.empty() && wheels_.empty()) return;
    queueSubtree(object, true);
}

// Queues the colliders and wheels at and below the object. Bodies are queued just for a teleport;
// addBody passes false because it has already set its own body's pose.
void PhysicsWorld::queueSubtree(Object& object, bool teleportBodies) {
    object.visit(false, [&](const Object& o) {
        for (auto& component : o.Components()) {
            Component* c = component.get();
            if (auto* collider = dynamic_cast<Collider*>(c); collider && collider->world_ == this)
                queue(*collider);
            else if (auto* wheel = dynamic_cast<WheelCollider*>(c); wheel && wheel->world_ == this)
                queue(*wheel);
            else if (auto* body = dynamic_cast<Rigidbody*>(c);
                     body && body->world_ == this && teleportBodies) {
                body->teleportPending_ = true;
                bodiesUnsorted_ = true; // it may have changed parents
                queue(*body);
            }
        }
        return true;
    });
}

void PhysicsWorld::OnSceneUnloading() {
    // The objects going away end their contacts without exits.
    contacts_->Clear();
}

// The flag keeps a collider in the list at most once, so removing a single entry on removal is
// enough.
void PhysicsWorld::queue(Collider& collider) {
    if (collider.pending_) return;
    collider.pending_ = true;
    pendingColliders_.push_back(&collider);
}

void PhysicsWorld::queue(WheelCollider& wheel) {
    if (wheel.pending_) return;
    wheel.pending_ = true;
    pendingWheels_.push_back(&wheel);
}

void PhysicsWorld::queue(Rigidbody& body) {
    if (body.queued_) return;
    body.queued_ = true;
    pendingBodies_.push_back(&body);
}

// --- placing what changed

void PhysicsWorld::flush() {
    // A copy, not a swap: these bodies stay queued, because their compounds are handled further
    // down. Teleports go first so that the body poses are current for the steps that follow.
    auto bodies = pendingBodies_;
    for (Rigidbody* body : bodies)
        if (body->teleportPending_) teleport(*body);
    // The list is swapped out and pending_ cleared before resolve, so a collider queued again
    // meanwhile lands in a fresh list and gets another round.
    while (!pendingColliders_.empty()) {
        auto colliders = std::exchange(pendingColliders_, {});
        for (Collider* collider : colliders) {
            collider->pending_ = false;
            resolve(*collider);
        }
    }
    for (WheelCollider* wheel : std::exchange(pendingWheels_, {})) {
        wheel->pending_ = false;
        resolveWheel(*wheel);
    }
    // Runs after the colliders because resolve and detach mark compounds dirty. A body whose
    // compound took several changes is rebuilt once here.
    for (Rigidbody* body : std::exchange(pendingBodies_, {})) {
        body->queued_ = false;
        if (body->compoundDirty_) rebuildCompound(*body);
    }
    if (bodiesUnsorted_) sortBodies();
    // Joints come last, when bodies have been teleported and their compounds rebuilt. Broken
    // joints are passed over, so they do not come back by themselves.
    if (jointsPending_) {
        jointsPending_ = false;
        for (ConfigurableJoint* joint : joints_)
            if (!joint->constraint_ && !joint->broken_) makeConstraint(*joint);
    }
}

// The nearest body wins, starting with the object itself: a body on a child takes the child's
// colliders away from a body on the parent. Bodies not registered here are skipped.
Rigidbody* PhysicsWorld::ownerOf(const Object& object) const {
    for (const Object* o = &object; o; o = o->Parent())
        if (auto* body = o->GetComponent<Rigidbody>(); body && body->world_ == this) return body;
    return nullptr;
}

void PhysicsWorld::resolveWheel(WheelCollider& wheel) {
    Rigidbody* owner = ownerOf(wheel.object());
    if (owner == wheel.owner_) return;
    if (wheel.owner_) eraseOne(wheel.owner_->wheels_, &wheel);
    wheel.owner_ = owner;
    // The ground contact was found under the previous owner, so it no longer counts.
    wheel.grounded_ = false;
    if (owner) owner->wheels_.push_back(&wheel);
}

void PhysicsWorld::buildShape(Collider& collider) {
    // The old shape is still referenced while attached. Detaching also clears attached_, which
    // makes resolve go through a full placement afterwards.
    detach(collider);
    collider.shape_.reset();
    collider.placedScale_ = collider.object().LossyScale();
    collider.shape_ = collider.BuildShape(collider.placedScale_);
    collider.shape_->setUserPointer(&collider);
    collider.shapeDirty_ = false;
}

void PhysicsWorld::resolve(Collider& collider) {
    if (collider.world_ != this || collider.IsDestroyed()) return;
    if (collider.object().LossyScale() != collider.placedScale_) collider.shapeDirty_ = true;
    if (collider.shapeDirty_ || !collider.shape_) buildShape(collider);
    Rigidbody* owner = ownerOf(collider.object());
    // Triggers stay out of compounds even below a body, so they can overlap without pushing it.
    bool standalone = collider.trigger_ || !owner;
    // Attached to the same owner in the same way, so a pose update is enough. A compound child
    // whose trigger_ was just set fails the last test, since standalone is true but standalone_ is
    // null, and is placed anew.
    if (collider.attached_ && owner == collider.owner_ && standalone == (collider.standalone_ != nullptr)) {
        if (collider.standalone_)
            updateStandalonePose(collider);
        else if (placedRelativeTo(collider, *owner)) {
            owner->compoundDirty_ = true;
            queue(*owner);
        }
        return;
    }
    detach(collider);
    if (standalone) {
        placeStandalone(collider, owner);
        return;
    }
    // Called to store the pose that rebuilding the compound and later comparisons start from; the
    // result does not matter here.
    placedRelativeTo(collider, *owner);
    collider.owner_ = owner;
    collider.attached_ = true;
    owner->colliders_.push_back(&collider);
    owner->compoundDirty_ = true;
    queue(*owner);
}

void PhysicsWorld::detach(Collider& collider) {
    if (!collider.attached_) return;
    if (collider.standalone_) {
        world_->removeCollisionObject(collider.standalone_.get());
        collider.standalone_.reset();
        // Does nothing for a static collider, which was not in this list.
        eraseOne(bodyTriggers_, &collider);
    } else if (Rigidbody* owner = collider.owner_) {
        // The shape may be freed before the next step: take it out of the compound now.
        if (owner->compound_ && collider.shape_) owner->compound_->removeChildShape(collider.shape_.get());
        eraseOne(owner->colliders_, &collider);
        owner->compoundDirty_ = true;
        queue(*owner);
    }
    collider.owner_ = nullptr;
    collider.attached_ = false;
}

namespace {
// The centre is scaled, rotated and then moved. An unrotated object at (5, 0, 0) with scale 2 and
// centre (0, 1, 0) gives (5, 2, 0).
void colliderWorldPose(const Collider& collider, glm::vec3 centre, glm::vec3& position, glm::quat& rotation) {
    const Object& o = collider.object();
    rotation = o.Rotation();
    position = o.Position() + rotation * (o.LossyScale() * centre);
}
} // namespace

void PhysicsWorld::placeStandalone(Collider& collider, Rigidbody* owner) {
    using namespace physics::group;
    bool trigger = collider.trigger_;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.shape_.get());
    object->setUserPointer(&collider);
    object->setUserIndex(
        static_cast<int>(trigger ? physics::ObjectKind::Trigger : physics::ObjectKind::Solid));
    object->setUserIndex2(collider.object().Layer());
    // Serials start at 1, so 0 is free to mean no body.
    object->setUserIndex3(owner ? owner->serial_ : 0);
    // A trigger on a body moves with it, so it is kinematic and kept awake; an object without a
    // body is static and may sleep.
    int flags = owner ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Overlaps are still detected, but nothing is pushed apart.
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->forceActivationState(owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    object->setFriction(collider.Material().friction);
    object->setRestitution(collider.Material().bounciness);
    glm::vec3 position;
    glm::quat rotation;
    colliderWorldPose(collider, collider.ShapeCentre(), position, rotation);
    object->setWorldTransform(ToBt(position, rotation));
    object->setInterpolationWorldTransform(object->getWorldTransform());
    int g = trigger ? (owner ? kBodyTrigger : kStaticTrigger) : kStatic;
    world_->addCollisionObject(object.get(), g, physics::MaskOf(g));
    collider.standalone_ = std::move(object);
    collider.owner_ = owner;
    collider.attached_ = true;
    if (owner && trigger) bodyTriggers_.push_back(&collider);
}

void PhysicsWorld::updateStandalonePose(Collider& collider) {
    btCollisionObject& object = *collider.standalone_;
    glm::vec3 position;
    glm::quat rotation;
    colliderWorldPose(collider, collider.ShapeCentre(), position, rotation);
    btTransform pose = ToBt(position, rotation);
    int layer = collider.object().Layer();
    // Cached pairs were made under the old layer, so the proxy is recreated. The pose is set first
    // because the new proxy takes its bounding box from it.
    if (layer != object.getUserIndex2()) {
        object.setUserIndex2(layer);
        object.setWorldTransform(pose);
        world_->refreshBroadphaseProxy(&object);
    }
    // Exact comparison: an object that has not moved costs no broadphase work.
    if (pose == object.getWorldTransform()) return;
    object.setWorldTransform(pose);
    object.setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(&object);
}

// Stores the collider's pose in the body object's space and tells whether it changed. Moving the
// whole body leaves this pose alone, so no rebuild follows. A shift of 0.00002 on one axis exceeds
// the 0.00001 limit and counts as a change.
bool PhysicsWorld::placedRelativeTo(Collider& collider, const Rigidbody& body) {
    const Object& b = body.object();
    glm::quat inverse = glm::inverse(b.Rotation());
    glm::vec3 position;
    glm::quat rotation;
    colliderWorldPose(collider, collider.ShapeCentre(), position, rotation);
    glm::vec3 relativePosition = inverse * (position - b.Position());
    glm::quat relativeRotation = inverse * rotation;
    bool same =
        glm::all(glm::lessThan(glm::abs(relativePosition - collider.placedPosition_), glm::vec3(1e-5f))) &&
        std::abs(glm::dot(relativeRotation, collider.placedRotation_)) > 1.0f - 1e-7f;
    collider.placedPosition_ = relativePosition;
    collider.placedRotation_ = relativeRotation;
    return !same;
}

// Depth counts the ancestors, so a body at a root has 0 and one two levels below has 2. An
// ancestor has a smaller depth than its descendants and therefore comes first; the stable sort
// keeps equal depths in their existing order.
void PhysicsWorld::sortBodies() {
    for (Rigidbody* body : bodies_) {
        body->depth_ = 0;
        for (const Object* o = body->object().Parent(); o; o = o->Parent())
            ++body->depth_;
    }
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const Rigidbody* a, const Rigidbody* b) { return a->depth_ < b->depth_; });
    bodiesUnsorted_ = false;
}

void PhysicsWorld::addToBullet(Rigidbody& body) {
    using namespace physics::group;
    btRigidBody& rb = *body.body_;
    // Set before the body is added, because addRigidBody gives a dynamic body the world's gravity
    // unless this flag is present.
    int flags = rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    rb.setFlags(body.useGravity_ ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
    int g = body.kinematic_ ? kKinematic : kDynamic;
    world_->addRigidBody(&rb, g, physics::MaskOf(g));
    if (!body.useGravity_) rb.setGravity(btVector3(0, 0, 0));
    rb.activate(true);
}

void PhysicsWorld::removeFromBullet(Rigidbody& body) {
    // Bodies that are not in the world are skipped, so calling this twice does no harm.
    if (body.body_ && body.body_->isInWorld()) world_->removeRigidBody(body.body_.get());
}

// Moves the Bullet body to its object's pose. A dynamic body keeps its velocity across the jump,
// while a kinematic one is brought to rest.
void PhysicsWorld::teleport(Rigidbody& body) {
    body.teleportPending_ = false;
    btRigidBody& rb = *body.body_;
    const Object& o = body.object();
    rb.setWorldTransform(ToBt(o.Position() + o.Rotation() * body.com_, o.Rotation()));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    if (body.kinematic_) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    }
    rb.activate(true);
    // Refreshes the bounding box at once, so a query made before the next step finds the body in
    // its new place.
    if (rb.isInWorld()) world_->updateSingleAabb(&rb);
}

} // namespace engine
