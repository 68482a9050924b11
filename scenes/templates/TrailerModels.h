#pragma once
// The physics and the procedural model of each trailer kind: body, joint, wheels, centre-of-mass
// marker, lights, the coupling volume and its guide, and the trailer's own components.
#include <string_view>

namespace engine {
class Object;
}

namespace scenes {

// Loaded mass of a trailer kind in kg (a trailer in a job always carries its cargo).
float TrailerMass(std::string_view kind);
// Adds the trailer's body, wheels and coupling to a freshly made trailer root.
void BuildTrailerModel(engine::Object& trailer, std::string_view kind);

} // namespace scenes
