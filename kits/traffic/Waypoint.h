#pragma once
// One point of a traffic or walking path, in the path object's space: where it is, how fast traffic
// may go from here (km/h, blended towards the next point) and how wide the lane is there.
#include <glm/vec3.hpp>

namespace kits::traffic {

struct Waypoint {
    glm::vec3 position{0.0f};
    float speedKmh = 50.0f;
    float laneWidth = 3.5f;
};

} // namespace kits::traffic
