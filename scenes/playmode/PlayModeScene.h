#pragma once
// "PlayMode", the driving scene: the driving screen and its controller, the camera rig and the sky.
// The controller builds the world for the job in the hand-off from the "GamePlay/…" templates
// registered from the world layout (scenes/world/WorldTemplates.h).
namespace engine {
class Engine;
}
namespace game {
struct WorldLayout;
}

namespace scenes {

inline constexpr int kPlayModeBuildIndex = 5;

void BuildPlayMode(engine::Engine& engine);
void RegisterPlayMode(engine::Engine& engine);

} // namespace scenes
