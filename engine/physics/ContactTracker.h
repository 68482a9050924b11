#pragma once
// Turns the contacts of each physics step into trigger enter/stay/exit and collision events: pairs
// are compared with the previous step, and the events go to the components of each collider's
// object and of the object owning the collider's body.
#include <compare>
#include <cstdint>
#include <map>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;
struct Collision;

class ContactTracker {
public:
    void Update(btDispatcher& dispatcher);
    // Ends the collider's contacts without events (it was disabled or deactivated).
    void Forget(const Collider& collider);
    void Clear() { pairs_.clear(); }

private:
    struct Key {
        std::uint64_t a = 0, b = 0;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Ref<Collider> a, b;
        bool trigger = false;
        bool touching = false; // this step, past the entering threshold
        const btPersistentManifold* manifold = nullptr;
    };
    enum class Event { Enter, Stay, Exit };

    static void collect(btDispatcher& dispatcher, std::map<Key, Pair>& seen);
    static void trigger(Event event, const Pair& pair);
    static void collide(const Pair& pair);
    static Collision describe(const Pair& pair, bool forA);
    // Velocity of a collider's side at a point just before the step that brought the contact.
    static glm::vec3 impactVelocity(const Collider& collider, const glm::vec3& point);

    std::map<Key, Pair> pairs_;
};

} // namespace engine
