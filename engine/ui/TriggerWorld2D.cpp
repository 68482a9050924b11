/*
 * Turns overlaps between colliders into enter and exit callbacks, once per Step. Step tests the
 * pairs with PolygonsOverlap, compares the result with the contacts kept from the step before,
 * updates contacts_, and only then calls raise for both sides of each change. The order within a
 * pair carries no meaning, so lookups try it both ways round.
 */
#include "engine/ui/TriggerWorld2D.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Polygon2D.h"

namespace engine {
namespace {

enum class Event { Enter, Exit };

// Delivers one side of a contact to every running component of `self`'s object.
void raise(const Ref<Collider2D>& self, const Ref<Collider2D>& other, Event event) {
    Collider2D* s = self.get();
    if (!s || !other) return;
    // The components are gathered as refs first, because a callback may add or remove components
    // while the loop runs; each ref is checked again before its turn.
    std::vector<Ref<Component>> targets;
    for (auto& c : s->object().Components())
        targets.emplace_back(c.get());
    for (auto& target : targets) {
        Component* c = target.get();
        Collider2D* o = other.get();
        if (!c || !o || !c->IsActiveAndEnabled()) continue;
        if (event == Event::Enter)
            SafeCall(c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(*o); });
        else
            SafeCall(c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(*o); });
    }
}

} // namespace

bool TriggerWorld2D::live(const Contact& c) {
    return c.a && c.b && c.a->IsActiveAndEnabled() && c.b->IsActiveAndEnabled();
}

bool TriggerWorld2D::known(const Collider2D* a, const Collider2D* b) const {
    return std::any_of(contacts_.begin(), contacts_.end(),
                       [&](const Contact& c) { return c.keyA == a && c.keyB == b; });
}

bool TriggerWorld2D::Touching(const Collider2D& a, const Collider2D& b) const {
    return known(&a, &b) || known(&b, &a);
}

void TriggerWorld2D::Forget(const Collider2D& collider) {
    // Matching on the raw addresses works even when the refs are already empty.
    std::erase_if(contacts_, [&](const Contact& c) { return c.keyA == &collider || c.keyB == &collider; });
}

void TriggerWorld2D::Step(Engine& engine) {
    std::vector<Collider2D*> colliders;
    for (Collider2D* c : engine.FindComponents<Collider2D>())
        if (c->IsActiveAndEnabled()) colliders.push_back(c);
    // One polygon per collider, with shapes[i] belonging to colliders[i], so a collider that takes
    // part in many pairs is computed once.
    std::vector<std::vector<glm::vec2>> shapes;
    shapes.reserve(colliders.size());
    for (Collider2D* c : colliders)
        shapes.push_back(c->ScreenPolygon());

    std::vector<std::pair<Collider2D*, Collider2D*>> overlapping;
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j)
            if ((colliders[i]->isTrigger || colliders[j]->isTrigger) && PolygonsOverlap(shapes[i], shapes[j]))
                overlapping.emplace_back(colliders[i], colliders[j]);

    // Contacts whose collider stopped running end without an exit.
    std::erase_if(contacts_, [](const Contact& c) { return !live(c); });
    auto stillOverlapping = [&](const Contact& c) {
        return std::any_of(overlapping.begin(), overlapping.end(), [&](auto& p) {
            return (p.first == c.keyA && p.second == c.keyB) || (p.first == c.keyB && p.second == c.keyA);
        });
    };
    std::vector<Contact> ended;
    for (auto& c : contacts_)
        if (!stillOverlapping(c)) ended.push_back(c);
    // The list is brought up to date before the callbacks, so Touching called from one of them
    // gives this step's answer.
    std::erase_if(contacts_, [&](const Contact& c) { return !stillOverlapping(c); });

    std::vector<Contact> started;
    for (auto [a, b] : overlapping)
        if (!Touching(*a, *b)) {
            contacts_.push_back({a, b, a, b});
            started.push_back(contacts_.back());
        }

    // Callbacks may switch colliders off or destroy them; the refs and Forget keep that safe.
    for (auto& c : ended) {
        // Exits go out before enters, each side told in turn. If the first call destroys either
        // collider, raise finds an empty ref and skips the second.
        raise(c.a, c.b, Event::Exit);
        raise(c.b, c.a, Event::Exit);
    }
    for (auto& c : started) {
        raise(c.a, c.b, Event::Enter);
        raise(c.b, c.a, Event::Enter);
    }
}

} // namespace engine
