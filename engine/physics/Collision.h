#pragma once
// What a component learns when its body or collider starts touching another solid collider.
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // points from the other side towards this side
    float separation = 0.0f; // negative while penetrating
};

struct Collision {
    Collider* collider = nullptr;     // the other side's collider
    Rigidbody* rigidbody = nullptr;   // the other side's body; nullptr for static scenery
    Collider* thisCollider = nullptr; // our own collider that was hit
    // Velocity of the other side relative to ours at the first contact point, just before impact.
    glm::vec3 relativeVelocity{0.0f};
    float relativeSpeed = 0.0f; // m/s, the length of relativeVelocity
    glm::vec3 normal{0.0f};     // average contact normal, from the other side towards ours
    std::vector<ContactPoint> contacts;
};

} // namespace engine
