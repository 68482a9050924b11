#pragma once
// The geometry of a path: a polyline through its waypoints, open or closed into a loop, measured by
// distance along it. Everything that moves along a path (cars, walkers) asks it where a distance is,
// how fast it may go there and whether something lies in its way ahead.
#include <optional>
#include <vector>

#include "kits/traffic/PathSample.h"
#include "kits/traffic/Waypoint.h"

namespace kits::traffic {

class PathLine {
public:
    PathLine() = default;
    // Repeated points are dropped. Throws std::invalid_argument for a non-finite value, a negative speed
    // or lane width, or fewer than two distinct points.
    PathLine(std::vector<Waypoint> points, bool loops);

    bool Empty() const { return points_.size() < 2; }
    bool Loops() const { return loops_; }
    float Length() const { return distances_.empty() ? 0.0f : distances_.back(); }
    const std::vector<Waypoint>& Points() const { return points_; }
    std::size_t SegmentCount() const { return distances_.empty() ? 0 : distances_.size() - 1; }
    // Distance along the line where segment `segment` starts (SegmentCount() gives the length).
    float SegmentStart(std::size_t segment) const { return distances_.at(segment); }

    // A loop wraps the distance round; an open line clamps it to its ends.
    float Wrap(float distance) const;
    std::size_t SegmentAt(float distance) const;
    PathSample Sample(float distance) const;
    // The direction of travel averaged over `span` metres each side of `distance`, so that a body as
    // long as twice the span turns smoothly through a corner instead of snapping at the waypoint.
    glm::vec3 SmoothHeading(float distance, float span) const;

    // The highest speed (m/s) at `distance` from which every waypoint's speed (times `pace`) within
    // `range` ahead can still be reached braking at `deceleration`.
    float SpeedCap(float distance, float range, float deceleration, float pace = 1.0f) const;
    // How far ahead of `from` along the line `point` lies, when it is within `halfWidth` of the line
    // (across, measured flat) and within `range` ahead; points behind `from` do not count.
    std::optional<float> AheadInCorridor(const glm::vec3& point, float from, float range,
                                         float halfWidth) const;

private:
    const Waypoint& pointAt(std::size_t index) const { return points_.at(index % points_.size()); }

    std::vector<Waypoint> points_;
    std::vector<float> distances_; // where each segment starts, then the total length
    bool loops_ = false;
};

} // namespace kits::traffic
