#pragma once
// One kind of ground the tyres know: the physics material that marks it, the grip it gives, the slip
// above which it throws particles, how much it slows a free wheel, and what it looks and sounds like
// under a sliding tyre.
#include <memory>
#include <string>

#include "engine/physics/PhysicMaterial.h"

namespace kits::vehicle {

struct GroundMaterial {
    std::shared_ptr<const engine::PhysicMaterial> material; // null: colliders with no material of their own
    float forwardStiffness = 1;
    float sidewaysStiffness = 1;
    float slip = 0.25f;
    float damp = 1;               // wheel damping rate
    std::string particleTemplate; // template path of the particles; empty for none
    std::string groundSound;      // clip name of the skid sound on it
};

} // namespace kits::vehicle
