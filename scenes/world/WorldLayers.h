#pragma once
// The collision layers of the driving world. The truck's follower volumes are large and move every
// step, so each meets only what it reads: the scenery follower the world's volumes, the traffic
// volume the traffic cars; neither is tested against the road and ground meshes, and the traffic
// cars are not tested against the world's volumes.
namespace engine {
class Engine;
}

namespace scenes::world {

inline constexpr int kGroundLayer = 9;       // country ground and road surfaces
inline constexpr int kFollowerLayer = 10;    // the "PlayerTrigger" volume
inline constexpr int kTrafficReachLayer = 11; // the "TToggle" volume
inline constexpr int kWorldVolumeLayer = 12; // volumes the follower reads (countries, cities, stations…)

// Names the layers and sets which of them meet, on the engine's physics (none: nothing to do).
void UseWorldLayers(engine::Engine& engine);

} // namespace scenes::world
