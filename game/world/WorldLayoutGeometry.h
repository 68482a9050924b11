#pragma once
// The road geometry of a link, derived from its control points: the centre line (a uniform
// Catmull-Rom spline through the points, the ends repeated) and the figures checked and reported for
// it — length, bends and steepest grade.
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

namespace game::geometry {

inline constexpr float kSampleStep = 10; // metres between centre-line samples, at most

// The centre line over control points first..last, sampled about every kSampleStep metres; it passes
// through every control point. Needs first < last < points.size().
std::vector<glm::vec3> CentreLine(const std::vector<glm::vec3>& points, std::size_t first, std::size_t last);

struct RoadFigures {
    float length = 0;    // along the line, metres
    int curves = 0;      // bends that turn at least kMinCurveTurn degrees
    float maxGrade = 0;  // rise over flat run, steepest sample step (0.05 is 5 %)
    float minRadius = 0; // tightest bend, metres (0 for a straight road)
};

inline constexpr float kMinCurveTurn = 10;

RoadFigures Measure(const std::vector<glm::vec3>& line);
// The point `distance` metres along `line` from its start (clamped to the ends).
glm::vec3 PointAt(const std::vector<glm::vec3>& line, float distance);
// The flat (x, z) distance from `point` to the nearest place on `line`.
float FlatDistanceTo(const std::vector<glm::vec3>& line, const glm::vec3& point);

struct Nearest {
    std::size_t segment = 0; // the segment from line[segment] to line[segment + 1]
    float distance = 0;      // flat, as above
};
// The same, searching only segments first..last (clamped to the line); `line` needs two points.
Nearest NearestSegment(const std::vector<glm::vec3>& line, const glm::vec3& point, std::size_t first,
                       std::size_t last);

} // namespace game::geometry
