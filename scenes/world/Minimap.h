#pragma once
// The driving scene's minimap: the map of the world on its own layer with the route pieces a job
// switches on, the city roads, the camera rig that follows the truck and draws into the driving
// panel's map view, and the big map panel. Everything sits under the controller's MiniMapBase, which
// stays inactive until the start sequence switches it on.
namespace engine {
class Engine;
class Object;
} // namespace engine
namespace game {
class PlayController;
struct WorldLayout;
} // namespace game

namespace scenes {

// Builds the minimap from the loaded world layout and wires the controller's MiniMapBase,
// miniMapFollower, MiniMapBig and MiniMapBigCountries. Call after the driving panel is built.
void BuildMiniMap(engine::Engine& engine, game::PlayController& controller);
void BuildMiniMap(engine::Engine& engine, game::PlayController& controller, const game::WorldLayout& layout);

} // namespace scenes
