#pragma once
// Where and how a wheel touches the ground this physics step.
#include <glm/vec3.hpp>

namespace engine {

class Collider;

struct WheelHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 forwardDir{0.0f};  // rolling direction on the ground, steer included
    glm::vec3 sidewaysDir{0.0f}; // to the right of forwardDir
    float force = 0.0f;          // suspension force pushing the body up, N
    // (rim speed − ground speed) / max(|ground speed|, 1 m/s): > 0 spinning, < 0 locking.
    float forwardSlip = 0.0f;
    // Sideways ground speed / max(|forward speed|, 1 m/s); > 0 when the tyre slides to the right.
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

} // namespace engine
