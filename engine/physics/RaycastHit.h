#pragma once
// The closest hit of a ray cast.
#include <cstdint>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the body the collider belongs to, if any
};

// Which colliders a query sees.
struct QueryFilter {
    std::uint32_t layerMask = 0xFFFFFFFFu & ~(1u << 2); // everything but "Ignore Raycast"
    bool hitTriggers = false;
    const Rigidbody* ignoreBody = nullptr; // e.g. the vehicle casting its own wheel rays
};

} // namespace engine
