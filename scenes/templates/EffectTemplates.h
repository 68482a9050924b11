#pragma once
// Particle effects placed by the kits at run time: "Effects/WheelDust", the dust a tyre throws up on
// loose ground, and "Effects/SnowSpray", the powder it throws up on snow (the wheel switches and
// scales their emission).
namespace engine {
class Engine;
}

namespace scenes {
void RegisterEffectTemplates(engine::Engine& engine);
} // namespace scenes
