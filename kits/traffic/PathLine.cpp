/*
 * Turns waypoints into a polyline measured by distance travelled, and answers questions about
 * places along it. The constructor drops repeated points and fills `distances_` with running
 * totals; the queries wrap their distance first, find the segment by searching those totals, and
 * then work within that segment or walk on from it. A loop has one more segment than an open line
 * of the same points, the one leading back to the start.
 */
#include "kits/traffic/PathLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace kits::traffic {
namespace {

constexpr float kSamePoint = 1e-4f;
// Bridges and underpasses: something this far above or below the line is not in the lane.
constexpr float kHeightTolerance = 3.0f;

bool finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Refusing NaN and infinity here matters because they would spread through the running totals into
// later samples.
void check(const Waypoint& point, std::size_t index) {
    if (!finite(point.position) || !std::isfinite(point.speedKmh) || !std::isfinite(point.laneWidth))
        throw std::invalid_argument(fmt::format("waypoint {} has a value that is not a number", index));
    if (point.speedKmh < 0.0f || point.laneWidth < 0.0f)
        throw std::invalid_argument(fmt::format("waypoint {} has a negative speed or lane width", index));
}

} // namespace

// A point too close to the last one kept is dropped along with its speed and lane width. Segments
// therefore have a length, which `Sample` needs to normalise and `AheadInCorridor` needs to divide
// by.
PathLine::PathLine(std::vector<Waypoint> points, bool loops) : loops_(loops) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        check(points[i], i);
        if (points_.empty() || glm::distance(points_.back().position, points[i].position) > kSamePoint)
            points_.push_back(points[i]);
    }
    if (loops_ && points_.size() > 2 &&
        glm::distance(points_.back().position, points_.front().position) <= kSamePoint)
        points_.pop_back(); // a loop written with its first point repeated at the end
    if (points_.size() < 2)
        throw std::invalid_argument(
            fmt::format("a path needs two distinct waypoints, it has {}", points_.size()));
    std::size_t segments = loops_ ? points_.size() : points_.size() - 1;
    // One entry more than there are segments: points at 0, 10 and 30 m on a straight open line
    // give {0, 10, 30}, and looping them adds 60.
    distances_.reserve(segments + 1);
    distances_.push_back(0.0f);
    for (std::size_t i = 0; i < segments; ++i)
        distances_.push_back(distances_.back() + glm::distance(pointAt(i).position, pointAt(i + 1).position));
}

// On a 60 m loop −5 becomes 55 and 65 becomes 5; on an open line they become 0 and 60.
float PathLine::Wrap(float distance) const {
    float length = Length();
    if (length <= 0.0f) return 0.0f;
    if (!loops_) return std::clamp(distance, 0.0f, length);
    float wrapped = std::fmod(distance, length);
    if (wrapped < 0.0f) wrapped += length;
    // Adding the length to a tiny negative remainder can round to the length itself, which is the
    // start of the loop again.
    return wrapped < length ? wrapped : 0.0f;
}

// A distance exactly on a waypoint belongs to the segment that starts there: with {0, 10, 30}, 10
// gives segment 1. At 30 the search runs off the end, and the final `min` brings it back to
// segment 1.
std::size_t PathLine::SegmentAt(float distance) const {
    if (SegmentCount() == 0) return 0;
    float d = Wrap(distance);
    auto it = std::upper_bound(distances_.begin(), distances_.end(), d);
    std::size_t segment =
        it == distances_.begin() ? 0 : static_cast<std::size_t>(it - distances_.begin()) - 1;
    return std::min(segment, SegmentCount() - 1);
}

PathSample PathLine::Sample(float distance) const {
    PathSample out;
    if (Empty()) return out;
    float d = Wrap(distance);
    std::size_t segment = SegmentAt(d);
    const Waypoint& a = pointAt(segment);
    const Waypoint& b = pointAt(segment + 1);
    float length = distances_.at(segment + 1) - distances_.at(segment);
    float t = length > 0.0f ? std::clamp((d - distances_.at(segment)) / length, 0.0f, 1.0f) : 0.0f;
    out.position = a.position + (b.position - a.position) * t;
    // The heading is that of the whole segment and jumps at each waypoint, while speed and width
    // blend: a quarter of the way from 36 to 72 km/h is 45.
    out.heading = glm::normalize(b.position - a.position);
    out.speedKmh = a.speedKmh + (b.speedKmh - a.speedKmh) * t;
    out.laneWidth = a.laneWidth + (b.laneWidth - a.laneWidth) * t;
    out.segment = segment;
    return out;
}

// Near the ends of an open line `Wrap` clamps the two sample points, so the chord gets shorter
// there. If they coincide, the segment's own heading is used.
glm::vec3 PathLine::SmoothHeading(float distance, float span) const {
    if (Empty()) return {0, 0, 1};
    PathSample behind = Sample(distance - span);
    float ahead = Wrap(distance + span);
    std::size_t segment = behind.segment;
    // Along a straight stretch the chord is the segment itself.
    if (ahead >= distances_.at(segment) && ahead <= distances_.at(segment + 1)) return behind.heading;
    glm::vec3 chord = Sample(ahead).position - behind.position;
    float length = glm::length(chord);
    return length > kSamePoint ? chord / length : Sample(distance).heading;
}

// The highest speed at `distance` from which each waypoint within `range` can still be met at its
// own speed, by v² = s² + 2ad. A 36 km/h waypoint 20 m ahead, braking at 4 m/s² with a pace of 1,
// allows √(100 + 160) ≈ 16.1 m/s. Infinity means that no waypoint is in range.
float PathLine::SpeedCap(float distance, float range, float deceleration, float pace) const {
    float cap = std::numeric_limits<float>::infinity();
    if (Empty()) return cap;
    float d = Wrap(distance);
    std::size_t segment = SegmentAt(d);
    std::size_t last = loops_ ? segment + points_.size() : points_.size() - 1;
    for (std::size_t i = segment + 1; i <= last; ++i) {
        // Waypoints past the end of a loop lie one lap further on.
        std::size_t n = SegmentCount();
        // On a 60 m loop of three segments with d = 50, waypoint 4 lies at 60 + 10 − 50 = 20 m.
        // The same sum gives an open line's last waypoint, where i equals n, the full length less
        // d.
        float ahead = static_cast<float>(i / n) * Length() + distances_.at(i % n) - d;
        if (ahead > range) break;
        float speed = pace * pointAt(i).speedKmh / 3.6f;
        cap = std::min(cap, std::sqrt(speed * speed + 2.0f * deceleration * std::max(ahead, 0.0f)));
    }
    return cap;
}

// Walks forward segment by segment and returns the first match, so where the line passes near the
// point twice the earlier pass counts.
std::optional<float> PathLine::AheadInCorridor(const glm::vec3& point, float from, float range,
                                               float halfWidth) const {
    if (Empty()) return std::nullopt;
    float d = Wrap(from);
    std::size_t segment = SegmentAt(d);
    // Zero or negative: at d = 14 in a segment starting at 10 it is −4.
    float start = -(d - distances_.at(segment)); // where the current segment starts, relative to `from`
    // A loop visits its first segment twice, the second time for the stretch behind `from`.
    std::size_t count = loops_ ? SegmentCount() + 1 : SegmentCount() - segment;
    for (std::size_t k = 0; k < count; ++k, ++segment) {
        std::size_t s = segment % SegmentCount();
        float length = distances_.at(s + 1) - distances_.at(s);
        // Keeps the search from matching the part of the first segment already driven: with
        // `start` at −4 it begins 4 m in.
        float first = k == 0 ? -start : 0.0f;
        if (start + first > range) break;
        const glm::vec3& a = pointAt(s).position;
        glm::vec3 direction = (pointAt(s + 1).position - a) / length;
        // Clamping to the segment measures a point beyond a corner from the waypoint itself.
        float t = std::clamp(glm::dot(point - a, direction), first, length);
        glm::vec3 offset = point - (a + direction * t);
        // Sideways distance is taken in the horizontal plane, with height tested on its own, so a
        // slope does not narrow the corridor.
        float across = std::sqrt(offset.x * offset.x + offset.z * offset.z);
        float along = start + t;
        if (across <= halfWidth && std::fabs(offset.y) <= kHeightTolerance && along > 0.0f && along <= range)
            return along;
        start += length;
    }
    return std::nullopt;
}

} // namespace kits::traffic
