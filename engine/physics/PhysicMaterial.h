#pragma once
// Surface properties of a collider. The name doubles as the ground kind the vehicle code looks up
// (asphalt, sand, grass…); colliders share one material through a shared pointer, so identity works too.
#include <string>

namespace engine {

struct PhysicMaterial {
    std::string name = "Default";
    float friction = 0.6f;   // combined as the average of both sides
    float bounciness = 0.0f; // 0 … 1, combined as the larger of both sides
};

} // namespace engine
