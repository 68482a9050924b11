#pragma once
// "PlayMode", the driving scene: the driving screen and its controller, the camera rig and the sky.
// The controller builds the world for the job in the hand-off from the "GamePlay/…" templates
// registered here from the world layout.
namespace engine {
class Engine;
}
namespace game {
struct WorldLayout;
}

namespace scenes {

inline constexpr int kPlayModeBuildIndex = 5;

// The world templates "GamePlay/Ground", "GamePlay/Road", "GamePlay/<country>", "GamePlay/Traffic"
// and "GamePlay/EnvBase".
void RegisterWorldTemplates(engine::Engine& engine, const game::WorldLayout& layout);
void BuildPlayMode(engine::Engine& engine);
void RegisterPlayMode(engine::Engine& engine);

} // namespace scenes
