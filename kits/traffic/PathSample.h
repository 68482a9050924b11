#pragma once
// What a path looks like at one distance along it (in the path object's space).
#include <cstddef>

#include <glm/vec3.hpp>

namespace kits::traffic {

struct PathSample {
    glm::vec3 position{0.0f};
    glm::vec3 heading{0.0f, 0.0f, 1.0f}; // unit direction of travel
    float speedKmh = 0.0f;
    float laneWidth = 0.0f;
    std::size_t segment = 0; // the segment starting at waypoint `segment`
};

} // namespace kits::traffic
