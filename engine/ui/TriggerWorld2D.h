#pragma once
// Contacts between interface colliders. At each step every pair of active, enabled colliders of
// which at least one is a trigger is tested; a new overlap raises OnTriggerEnter2D and an ended one
// OnTriggerExit2D on the enabled components of both objects. A collider that is disabled,
// deactivated or destroyed just loses its contacts, with no exit.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider2D;
class Engine;

class TriggerWorld2D {
public:
    void Step(Engine& engine);
    // Ends every contact of the collider without an exit.
    void Forget(const Collider2D& collider);
    void Clear() { contacts_.clear(); }
    std::size_t ContactCount() const { return contacts_.size(); }
    bool Touching(const Collider2D& a, const Collider2D& b) const;

private:
    struct Contact {
        Ref<Collider2D> a, b;
        const Collider2D* keyA; // the pointers stay comparable after the refs go empty
        const Collider2D* keyB;
    };

    static bool live(const Contact& c);
    bool known(const Collider2D* a, const Collider2D* b) const;

    std::vector<Contact> contacts_;
};

} // namespace engine
