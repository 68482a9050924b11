#pragma once
// Particle effects placed by the kits at run time: "Effects/WheelDust", the dust a tyre throws up on
// loose ground (its emission is switched and scaled by the wheel).
namespace engine {
class Engine;
}

namespace scenes {
void RegisterEffectTemplates(engine::Engine& engine);
} // namespace scenes
