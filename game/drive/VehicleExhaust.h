#pragma once
// The exhaust smoke of a truck: puffs while the engine idles, a thicker, faster plume on the gas, and
// nothing once the engine is off.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}
namespace kits::vehicle {
class VehicleController;
}

namespace game {

class VehicleExhaust : public engine::Component {
public:
    static constexpr float kRunningGas = 0.35f; // gas input from which the plume is thick

    std::int32_t minimumParticles = 5;
    std::int32_t maximumParticles = 30;
    float IdleVelocity = 1;
    float RunningVelocity = 3;
    engine::Ref<engine::ParticleSystem> SmokeParticle;
    engine::Ref<kits::vehicle::VehicleController> carController;

    void OnCreate() override;
    void OnAfterMovement() override;
};

} // namespace game
