#pragma once
// Where a body driving along a line stands at one distance, in the line's space: on the line (moved
// `lateral` metres to its right) and turned along the chord between `span` behind and `span` ahead, so
// that it rounds corners instead of snapping round at each waypoint.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace kits::traffic {

class PathLine;

struct LanePose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    static LanePose At(const PathLine& line, float distance, float span, float lateral);
    // The rotation that points +Z along `heading`, nose up or down with the slope, never rolled.
    static glm::quat Facing(const glm::vec3& heading);
};

} // namespace kits::traffic
