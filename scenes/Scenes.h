#pragma once
// Registers every scene and template of the game with the engine.
#include <string>

namespace engine {
class Engine;
}

namespace scenes {

void RegisterAll(engine::Engine& engine);
// The scene the game opens with (build position 0).
std::string FirstSceneName(const engine::Engine& engine);

} // namespace scenes
