#pragma once
// The menu scene "GamePlay" and, until the driving scene is built, the "PlayMode" stand-in.
namespace engine {
class Engine;
}

namespace scenes {

inline constexpr int kMenuBuildIndex = 4;

void RegisterMenuScene(engine::Engine& engine);
void BuildMenuScene(engine::Engine& engine);

} // namespace scenes
