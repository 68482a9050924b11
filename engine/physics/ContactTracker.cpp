/*
 * Compares Bullet's current contact manifolds with the pairs kept from the last Update and turns
 * the differences into component hooks. collect reduces the manifolds to one entry per collider
 * pair, Update sorts these into exits, enters and stays, and trigger or collide tells both sides.
 * Hooks may remove colliders, so pairs hold Refs and liveness is checked again during delivery.
 * Solid pairs report only their start; triggers also report staying and leaving.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ClosestHitCallback.h"

namespace engine {

using physics::ToGlm;

namespace {
constexpr float kTriggerEnter = 0.0f;   // overlap needed to enter a volume
constexpr float kTriggerHold = 0.01f;   // and how far apart it may drift before it counts as left
constexpr float kContactEnter = 0.005f; // solids: touching within this gap starts a collision

bool live(const Ref<Collider>& c) {
    return c && c->InWorld();
}

// The objects told about a collider's contact: its own and its body's, once each.
std::vector<Object*> recipients(Collider& collider) {
    std::vector<Object*> out{&collider.object()};
    if (Rigidbody* body = collider.AttachedRigidbody(); body && &body->object() != &collider.object())
        out.push_back(&body->object());
    return out;
}

// Sends one event to the objects on self's side. Component pointers are copied out first, so a
// hook that adds a component to the target cannot upset the loop. Delivery stops altogether once
// either collider has left the world.
template <typename F> void deliver(Collider& self, const Ref<Collider>& other, const char* hook, F&& call) {
    for (Object* target : recipients(self)) {
        std::vector<Component*> components;
        for (auto& c : target->Components())
            components.push_back(c.get());
        for (Component* c : components) {
            if (!live(other) || !self.InWorld()) return;
            if (c->IsActiveAndEnabled()) SafeCall(c, hook, [&] { call(*c); });
        }
    }
}
} // namespace

// Drops the pairs silently: with no entry left, the next Update has nothing to exit.
void ContactTracker::Forget(const Collider& collider) {
    std::erase_if(pairs_, [&](auto& entry) {
        return entry.second.a.get() == &collider || entry.second.b.get() == &collider;
    });
}

void ContactTracker::collect(btDispatcher& dispatcher, std::map<Key, Pair>& seen) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        Collider* a = physics::ColliderOf(*m->getBody0(), first.m_index0);
        Collider* b = physics::ColliderOf(*m->getBody1(), first.m_index1);
        if (!a || !b || a == b || !a->InWorld() || !b->InWorld()) continue;
        bool trigger = a->IsTrigger() || b->IsTrigger();
        float closest = first.getDistance();
        for (int p = 1; p < m->getNumContacts(); ++p)
            closest = std::min(closest, m->getContactPoint(p).getDistance());
        // A trigger pair farther apart than this stays out of seen, which is what ends a known
        // one.
        if (trigger && closest > kTriggerHold) continue;
        // Ordering by id gives a pair one key whichever body Bullet lists first: 7 and 3 become
        // {3, 7}.
        if (a->id_ > b->id_) std::swap(a, b);
        Pair& pair = seen[Key{a->id_, b->id_}];
        if (!pair.a) pair = Pair{Ref<Collider>(a), Ref<Collider>(b), trigger, false, m};
        bool touching = closest <= (trigger ? kTriggerEnter : kContactEnter);
        // describe reads this manifold, so prefer one that touches over one that is merely near.
        if (touching && !pair.touching) pair.manifold = m;
        pair.touching = pair.touching || touching;
    }
}

// Two distances keep a trigger from flickering. A first gap of 0.004 is not yet in, an overlap
// enters, a later gap of 0.008 still counts as staying, and one of 0.02 is missing from seen and
// exits.
void ContactTracker::Update(btDispatcher& dispatcher) {
    std::map<Key, Pair> seen;
    collect(dispatcher, seen);
    std::vector<Pair> exits, enters, stays;
    std::map<Key, Pair> next;
    for (auto& [key, pair] : pairs_)
        if (!seen.count(key) && live(pair.a) && live(pair.b)) exits.push_back(pair);
    for (auto& [key, pair] : seen) {
        bool known = pairs_.count(key) > 0;
        if (!known && !pair.touching) continue; // near, but not yet in
        next.emplace(key, pair);
        if (!known)
            enters.push_back(pair);
        else if (pair.trigger)
            stays.push_back(pair);
    }
    // Replaced before any hook runs, so a Forget made from a hook acts on the new set while the
    // loops below walk local lists.
    pairs_ = std::move(next);
    // Exits first: leaving one volume and entering the next in a step reads in that order.
    for (auto& pair : exits)
        if (pair.trigger) trigger(Event::Exit, pair);
    for (auto& pair : enters)
        pair.trigger ? trigger(Event::Enter, pair) : collide(pair);
    for (auto& pair : stays)
        trigger(Event::Stay, pair);
}

void ContactTracker::trigger(Event event, const Pair& pair) {
    // Indexed by the value of Event, so the order here must follow that enum.
    static constexpr const char* kHooks[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    const char* hook = kHooks[static_cast<int>(event)];
    auto send = [&](const Ref<Collider>& self, const Ref<Collider>& other) {
        if (!live(self) || !live(other)) return;
        deliver(*self, other, hook, [&](Component& c) {
            if (event == Event::Enter) c.OnTriggerEnter(*other);
            if (event == Event::Stay) c.OnTriggerStay(*other);
            if (event == Event::Exit) c.OnTriggerExit(*other);
        });
    };
    send(pair.a, pair.b);
    send(pair.b, pair.a);
}

void ContactTracker::collide(const Pair& pair) {
    if (!live(pair.a) || !live(pair.b)) return;
    // Both sides are described before the first hook runs, as it could change the bodies' state.
    Collision forA = describe(pair, true);
    Collision forB = describe(pair, false);
    deliver(*pair.a, pair.b, "OnCollision", [&](Component& c) { c.OnCollision(forA); });
    if (live(pair.a)) deliver(*pair.b, pair.a, "OnCollision", [&](Component& c) { c.OnCollision(forB); });
}

// Velocity of the collider's body at a world point, v + ω × r, from the values saved before
// impact; static scenery counts as still. A spin of (0, 0, 2) adds (0, 2, 0) at a point 1 m along
// X from the centre.
glm::vec3 ContactTracker::impactVelocity(const Collider& collider, const glm::vec3& point) {
    const Rigidbody* body = collider.owner_;
    if (!body || !body->body_) return glm::vec3(0.0f);
    if (body->kinematic_) return body->PointVelocity(point); // Bullet derived it from the move
    return body->preVelocity_ + glm::cross(body->preAngularVelocity_, point - body->preCentre_);
}

Collision ContactTracker::describe(const Pair& pair, bool forA) {
    Collider& self = forA ? *pair.a : *pair.b;
    Collider& other = forA ? *pair.b : *pair.a;
    const btPersistentManifold& m = *pair.manifold;
    // Which side of the manifold is ours: body 0 carries collider a unless the ids were swapped.
    bool selfIsBody0 = physics::ColliderOf(*m.getBody0(), m.getContactPoint(0).m_index0) == &self;
    Collision c;
    c.collider = &other;
    c.rigidbody = other.AttachedRigidbody();
    c.thisCollider = &self;
    glm::vec3 normalSum(0.0f);
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& p = m.getContactPoint(i);
        glm::vec3 normal = ToGlm(p.m_normalWorldOnB) * (selfIsBody0 ? 1.0f : -1.0f); // B→A
        glm::vec3 point = ToGlm((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f);
        c.contacts.push_back({point, normal, p.getDistance()});
        normalSum += normal;
    }
    // Opposed normals can cancel out; normalizing a zero sum would give NaN, so normal then stays
    // zero.
    if (glm::length(normalSum) > 0.0f) c.normal = glm::normalize(normalSum);
    // Needs at least one contact, which is why collect skips empty manifolds.
    glm::vec3 at = c.contacts.front().point;
    // With self falling at (0, -3, 0) onto scenery this gives 0 - (0, -3, 0) = (0, 3, 0), a speed
    // of 3.
    c.relativeVelocity = impactVelocity(other, at) - impactVelocity(self, at);
    c.relativeSpeed = glm::length(c.relativeVelocity);
    return c;
}

} // namespace engine
