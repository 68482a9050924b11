#pragma once
// The collision layers of the driving world. The truck's follower volumes are large and move every
// step, so each meets only what it reads: the scenery follower the world's volumes, the traffic
// volume the traffic cars; neither is tested against the road and ground meshes, and the traffic
// cars are not tested against the world's volumes.
namespace engine {
class Engine;
}

namespace scenes::world {

// Clear of the layers other parts draw on their own (the tutorial's interface 12, the minimap 20).
inline constexpr int kGroundLayer = 13;       // country ground and road surfaces
inline constexpr int kFollowerLayer = 14;     // the "PlayerTrigger" volume
inline constexpr int kTrafficReachLayer = 15; // the "TToggle" volume
inline constexpr int kWorldVolumeLayer = 16;  // volumes the follower reads (countries, cities, stations…)

// Names the layers and sets which of them meet, on the engine's physics (none: nothing to do).
void UseWorldLayers(engine::Engine& engine);

} // namespace scenes::world
