#pragma once
// A path to drive: points on the ground with the speed allowed from each one on, and the distance
// along the path to every point, so places on it (stops, the truck's progress) are plain numbers.
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game::autopilot {

struct PathPoint {
    glm::vec3 position{0.0f};
    float speedKmh = 0;
};

class DrivePath {
public:
    DrivePath() = default;
    explicit DrivePath(std::vector<PathPoint> points);

    // Appends points, dropping any that would sit on top of the last one.
    void Append(const std::vector<PathPoint>& points);

    const std::vector<PathPoint>& Points() const { return points_; }
    bool Empty() const { return points_.size() < 2; }
    float Length() const { return along_.empty() ? 0.0f : along_.back(); }
    float DistanceOf(std::size_t point) const { return along_.at(point); }

    // The place `distance` metres along the path (clamped to its ends).
    glm::vec3 PositionAt(float distance) const;
    // The flat direction of travel there (unit x, z).
    glm::vec2 DirectionAt(float distance) const;
    // The speed allowed there: that of the point at or before it.
    float SpeedAt(float distance) const;
    // The distance along the path of the flat-nearest place to `position`, searched between the
    // distances `from` and `to`.
    float Project(const glm::vec3& position, float from, float to) const;
    // The flat distance from `position` to the path at `distance`.
    float OffsetAt(const glm::vec3& position, float distance) const;

private:
    std::size_t segmentAt(float distance) const;

    std::vector<PathPoint> points_;
    std::vector<float> along_;
};

// Flat (x, z) helpers shared by the planner and the follower.
inline glm::vec2 Flat(const glm::vec3& v) {
    return {v.x, v.z};
}

} // namespace game::autopilot
