#pragma once
// "TestTrack": flat ground, a ramp, a 6 % grade and a parked trailer, with the first truck on it, for
// trying the trucks out and for the handling tests.
#include <glm/vec3.hpp>

namespace engine {
class Engine;
}

namespace scenes {

// Where things stand on the track (world metres).
namespace testtrack {
inline constexpr glm::vec3 kTruckStart{0, 1.0f, 0};
inline constexpr glm::vec3 kTrailerKingpin{0, 0, -16}; // the trailer's height comes from its own ydiff
inline constexpr float kGradeLaneX = 80;               // the 6 % grade climbs along +Z in this lane
inline constexpr float kGradeStartZ = 50;
inline constexpr float kGradeLength = 600;
inline constexpr float kGrade = 0.06f;
} // namespace testtrack

void RegisterTestTrack(engine::Engine& engine);
void BuildTestTrack(engine::Engine& engine);
// Makes sure the truck and trailer templates exist (the track may be opened on its own).
void EnsureVehicleTemplates(engine::Engine& engine);

} // namespace scenes
