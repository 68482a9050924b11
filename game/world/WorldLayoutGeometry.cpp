/*
 * Turns control points into a sampled centre line, then measures that line or finds places along
 * it. CentreLine makes the samples; the measuring and searching functions take such a line and
 * treat it as straight between samples. Length and grade take height into account, whereas
 * headings, bends and nearest distances use x and z alone. Nothing is kept between calls.
 */
#include "game/world/WorldLayoutGeometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace game::geometry {

namespace {
// A bend is a run of samples turning the same way more tightly than this radius; gentler drift
// between bends is not a curve a driver notices.
constexpr float kBendRadius = 3000;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents, so neighbouring segments
// meet without a kink.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

float FlatLength(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(b.x - a.x, b.z - a.z);
}

// Radians counterclockwise from east, unlike a slot's heading, which is in degrees clockwise from
// north.
float Heading(const glm::vec3& a, const glm::vec3& b) {
    return std::atan2(b.z - a.z, b.x - a.x);
}

// The signed turn from one heading to the next, in (-pi, pi].
float Turn(float from, float to) {
    // From 3.1 to -3.1 the difference is -6.2, which wraps to about 0.083: a slight left turn, not
    // nearly a full circle.
    return std::remainder(to - from, 2.0f * glm::pi<float>());
}

struct Bends {
    int count = 0;
    float minRadius = 0;
};

// Repeated points (a zero-length step) have no heading; left in, they would read as sharp turns.
std::vector<glm::vec3> WithoutRepeats(const std::vector<glm::vec3>& line) {
    std::vector<glm::vec3> out;
    for (const auto& p : line)
        if (out.empty() || FlatLength(out.back(), p) > 1e-3f) out.push_back(p);
    return out;
}

// One long bend counts once, because its turns are summed until it ends; a wiggle whose sum stays
// below kMinCurveTurn does not count, though its radius still enters minRadius.
Bends CountBends(const std::vector<glm::vec3>& samples) {
    const std::vector<glm::vec3> line = WithoutRepeats(samples);
    Bends bends;
    float run = 0; // signed turn of the bend in progress
    auto close = [&] {
        if (std::abs(run) >= glm::radians(kMinCurveTurn)) ++bends.count;
        run = 0;
    };
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        float turn = Turn(Heading(line.at(i - 1), line.at(i)), Heading(line.at(i), line.at(i + 1)));
        // The turn is spread over half of each adjoining step, so the radius is arc over angle: 10
        // m steps turning 0.1 rad give 100 m.
        float span = 0.5f * (FlatLength(line.at(i - 1), line.at(i)) + FlatLength(line.at(i), line.at(i + 1)));
        float radius = std::abs(turn) > 0 ? span / std::abs(turn) : INFINITY;
        if (radius < kBendRadius && (bends.minRadius == 0 || radius < bends.minRadius))
            bends.minRadius = radius;
        bool bending = radius < kBendRadius;
        // A change of sign closes the old bend before this sample's turn is added to the new one,
        // so an S counts as two.
        if (!bending || (run != 0 && (turn > 0) != (run > 0))) close();
        if (bending) run += turn;
    }
    // A bend that lasts to the end of the line has not been closed by the loop.
    close();
    return bends;
}
} // namespace

// Each segment adds its start but not its end, which the next one supplies, so joints are not
// doubled. Control points outside first..last still shape the curve, so two pieces split at a
// point follow the same line as the whole road.
std::vector<glm::vec3> CentreLine(const std::vector<glm::vec3>& points, std::size_t first, std::size_t last) {
    if (first >= last || last >= points.size()) throw std::invalid_argument("centre line: bad control range");
    std::vector<glm::vec3> line;
    for (std::size_t i = first; i < last; ++i) {
        const glm::vec3& p0 = points.at(i == 0 ? 0 : i - 1);
        const glm::vec3& p1 = points.at(i);
        const glm::vec3& p2 = points.at(i + 1);
        const glm::vec3& p3 = points.at(std::min(i + 2, points.size() - 1));
        // A 95 m gap gives 10 steps; coinciding points would give 0, hence the minimum of one.
        int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(p1, p2) / kSampleStep)));
        for (int k = 0; k < steps; ++k)
            line.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(steps)));
    }
    line.push_back(points.at(last));
    return line;
}

RoadFigures Measure(const std::vector<glm::vec3>& line) {
    RoadFigures figures;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const glm::vec3& a = line.at(i - 1);
        const glm::vec3& b = line.at(i);
        figures.length += glm::distance(a, b);
        float flat = FlatLength(a, b);
        // A sample step with no flat run is a vertical wall: steeper than any allowed grade.
        float grade = flat > 0 ? std::abs(b.y - a.y) / flat : (b.y != a.y ? INFINITY : 0);
        figures.maxGrade = std::max(figures.maxGrade, grade);
    }
    Bends bends = CountBends(line);
    figures.curves = bends.count;
    figures.minRadius = bends.minRadius;
    return figures;
}

// Uses up `distance` step by step: 25 m along 10 m samples leaves 5 m for the third step, so the
// result is its middle.
glm::vec3 PointAt(const std::vector<glm::vec3>& line, float distance) {
    if (line.empty()) throw std::invalid_argument("point on an empty line");
    if (distance <= 0) return line.front();
    for (std::size_t i = 1; i < line.size(); ++i) {
        float step = glm::distance(line.at(i - 1), line.at(i));
        if (distance <= step && step > 0)
            return line.at(i - 1) + (line.at(i) - line.at(i - 1)) * (distance / step);
        distance -= step;
    }
    return line.back();
}

float FlatDistanceTo(const std::vector<glm::vec3>& line, const glm::vec3& point) {
    if (line.size() == 1) return FlatLength(line.front(), point);
    return line.empty() ? INFINITY : NearestSegment(line, point, 0, line.size()).distance;
}

// On a tie the earlier segment wins. If `first` lies past the last segment nothing is searched and
// the distance stays INFINITY.
Nearest NearestSegment(const std::vector<glm::vec3>& line, const glm::vec3& point, std::size_t first,
                       std::size_t last) {
    if (line.size() < 2) throw std::invalid_argument("nearest segment of a line without segments");
    Nearest best{0, INFINITY};
    glm::vec2 p{point.x, point.z};
    for (std::size_t i = first; i <= last && i + 1 < line.size(); ++i) {
        glm::vec2 a{line.at(i).x, line.at(i).z};
        glm::vec2 b{line.at(i + 1).x, line.at(i + 1).z};
        glm::vec2 ab = b - a;
        float len2 = glm::dot(ab, ab);
        // How far along the segment the point projects, held to its ends; a zero-length segment
        // counts as its start.
        float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        float d = glm::distance(p, a + ab * t);
        if (d < best.distance) best = {i, d};
    }
    return best;
}

} // namespace game::geometry
