#pragma once
// The collision layers of the driving world. The truck's follower volumes are large and move every
// step, so each meets only what it reads: the scenery follower the world's volumes, the traffic
// volume the traffic cars; neither is tested against the road and ground meshes, and the traffic
// cars are not tested against the world's volumes. The start and finish markers, which stand on
// bodies of their own, meet only other bodies' colliders (the truck, the minimap's city volume).
// The minimap's city volumes are as large as a city and read only those markers, so they keep off
// the ground, whose land round a city would otherwise be searched every step.
namespace engine {
class Engine;
}

namespace scenes::world {

// Clear of the layers other parts draw on their own (the tutorial's interface 12, the minimap 20).
inline constexpr int kGroundLayer = 13;       // country ground and road surfaces
inline constexpr int kFollowerLayer = 14;     // the "PlayerTrigger" volume
inline constexpr int kTrafficReachLayer = 15; // the "TToggle" volume
inline constexpr int kWorldVolumeLayer = 16;  // volumes the follower reads (countries, cities, stations…)
inline constexpr int kMarkerLayer = 17;       // "StartingPoint" and "FinishPoint": met by bodies only
inline constexpr int kMapVolumeLayer = 18;    // "MiniMapCity": the minimap's city volumes

// Names the layers and sets which of them meet, on the engine's physics (none: nothing to do).
void UseWorldLayers(engine::Engine& engine);

} // namespace scenes::world
