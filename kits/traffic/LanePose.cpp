/*
 * Takes the position from the exact spot on the line but the rotation from the smoothed heading,
 * so a body can turn gradually while its centre stays on the line.
 */
#include "kits/traffic/LanePose.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "kits/traffic/PathLine.h"

namespace kits::traffic {

LanePose LanePose::At(const PathLine& line, float distance, float span, float lateral) {
    LanePose pose;
    glm::vec3 heading = line.SmoothHeading(distance, span);
    pose.position = line.Sample(distance).position;
    if (lateral != 0.0f) {
        // Up × heading points right: a heading of +Z gives +X. A vertical heading has no right
        // side, and the offset is then dropped.
        glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), heading);
        float length = glm::length(right);
        if (length > 1e-4f) pose.position += right / length * lateral;
    }
    pose.rotation = Facing(heading);
    return pose;
}

glm::quat LanePose::Facing(const glm::vec3& heading) {
    // Positive yaw about +Y turns +Z towards +X; a positive turn about +X dips the nose.
    float yaw = std::atan2(heading.x, heading.z);
    float pitch = -std::asin(std::clamp(heading.y, -1.0f, 1.0f));
    return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
}

} // namespace kits::traffic
