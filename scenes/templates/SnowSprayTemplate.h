#pragma once
// "Effects/SnowSpray": the pale spray a tyre throws up on snow (its emission switched and scaled by the
// wheel, as the wheel dust's is).
namespace engine {
class Engine;
}

namespace scenes {
void RegisterSnowSprayTemplate(engine::Engine& engine);
} // namespace scenes
