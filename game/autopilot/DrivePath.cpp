/*
 * Stores a polyline together with the running flat length at every point, and converts between
 * places and distances along it. Append grows both vectors in step, so an index means the same
 * point in each. The queries clamp a distance, find its segment by binary search and read or
 * interpolate there, while Project goes the other way, from a position to a distance. Lengths
 * ignore height, but PositionAt blends it.
 */
#include "game/autopilot/DrivePath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace game::autopilot {

namespace {
constexpr float kSamePoint = 0.05f; // metres: closer points are one
}

DrivePath::DrivePath(std::vector<PathPoint> points) {
    Append(points);
}

void DrivePath::Append(const std::vector<PathPoint>& points) {
    for (const PathPoint& p : points) {
        if (!points_.empty()) {
            // Measured from the last point kept, not the last one offered: at 0, 0.03 and 0.06 m
            // the second is dropped and the third stays. A dropped point's speed goes with it.
            float step = glm::distance(Flat(points_.back().position), Flat(p.position));
            if (step < kSamePoint) continue;
            along_.push_back(along_.back() + step);
        } else {
            along_.push_back(0.0f);
        }
        points_.push_back(p);
    }
}

std::size_t DrivePath::segmentAt(float distance) const {
    if (points_.size() < 2) return 0;
    auto it = std::upper_bound(along_.begin(), along_.end(), distance);
    // The last point at or before the distance starts the segment. With lengths 0, 10, 25, a
    // distance of 10 gives 1, and 25 gives 2, which the cap below brings back to 1 so that i + 1
    // exists.
    std::size_t i = it == along_.begin() ? 0 : std::size_t(it - along_.begin()) - 1;
    return std::min(i, points_.size() - 2);
}

glm::vec3 DrivePath::PositionAt(float distance) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (points_.size() == 1) return points_.front().position;
    distance = std::clamp(distance, 0.0f, Length());
    std::size_t i = segmentAt(distance);
    float span = along_.at(i + 1) - along_.at(i);
    float t = span > 0 ? (distance - along_.at(i)) / span : 0.0f;
    return glm::mix(points_.at(i).position, points_.at(i + 1).position, t);
}

glm::vec2 DrivePath::DirectionAt(float distance) const {
    if (points_.size() < 2) return {0, 1};
    std::size_t i = segmentAt(std::clamp(distance, 0.0f, Length()));
    glm::vec2 d = Flat(points_.at(i + 1).position) - Flat(points_.at(i).position);
    float len = glm::length(d);
    return len > 0 ? d / len : glm::vec2(0, 1);
}

float DrivePath::SpeedAt(float distance) const {
    if (points_.empty()) return 0;
    return points_.at(segmentAt(std::clamp(distance, 0.0f, Length()))).speedKmh;
}

float DrivePath::Project(const glm::vec3& position, float from, float to) const {
    if (points_.size() < 2) return 0;
    glm::vec2 p = Flat(position);
    std::size_t first = segmentAt(std::max(from, 0.0f)), last = segmentAt(std::min(to, Length()));
    float best = from, bestGap = INFINITY;
    for (std::size_t i = first; i <= last; ++i) {
        glm::vec2 a = Flat(points_.at(i).position), b = Flat(points_.at(i + 1).position);
        glm::vec2 ab = b - a;
        float len2 = glm::dot(ab, ab);
        // Only the part of the segment within from … to counts.
        float span = along_.at(i + 1) - along_.at(i);
        // Limits as fractions of this segment: for one from 10 to 20 m and a `from` of 12, lo is
        // 0.2.
        float lo = span > 0 ? std::clamp((from - along_.at(i)) / span, 0.0f, 1.0f) : 0.0f;
        float hi = span > 0 ? std::clamp((to - along_.at(i)) / span, 0.0f, 1.0f) : 1.0f;
        float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, lo, hi) : 0.0f;
        float gap = glm::distance(p, a + ab * t);
        if (gap < bestGap) {
            bestGap = gap;
            best = along_.at(i) + t * (along_.at(i + 1) - along_.at(i));
        }
    }
    return std::clamp(best, std::max(from, 0.0f), std::min(to, Length()));
}

float DrivePath::OffsetAt(const glm::vec3& position, float distance) const {
    return glm::distance(Flat(position), Flat(PositionAt(distance)));
}

} // namespace game::autopilot
