/*
 * Builds a drivable line between two poses from two arcs and the tangent joining them, then gives
 * it a height and speeds. TurnStraightTurn lets solve work out the tangent for each of the four
 * pairings of right and left turns, keeps the shortest and samples its turns through arc. OnGround
 * estimates the bend at each inner point from its neighbours, so the speeds follow from the
 * sampled points, not from the radius used to draw them.
 */
#include "game/autopilot/GroundPath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace game::autopilot {

namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr float kSlowestKmh = 10;

// Angles here are the usual mathematical ones in the (x, z) plane, counter-clockwise from east; a
// right turn (side +1) is clockwise.
float angleOf(glm::vec2 d) {
    return std::atan2(d.y, d.x);
}

glm::vec2 rotate(glm::vec2 v, float a) {
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// How far one has to turn, towards `side`, to go from direction `a` to direction `b`: 0 … 2π.
float turnNeeded(glm::vec2 a, glm::vec2 b, int side) {
    // A right turn lowers the angle, so side +1 measures a minus b. From north (π/2) to east (0)
    // that is π/2 to the right, and −π/2, wrapped to 3π/2, to the left.
    float t = float(side) * (angleOf(a) - angleOf(b));
    t = std::fmod(t, kTwoPi);
    if (t < 0) t += kTwoPi;
    // Rounding can make no turn at all look like almost a full circle, which would send the truck
    // round once for nothing.
    if (t > kTwoPi - 1e-4f) t = 0;
    return t;
}

struct Candidate {
    int side0 = 1, side1 = 1;
    glm::vec2 centre0{0.0f}, centre1{0.0f};
    glm::vec2 straight{0.0f}; // unit direction of the straight part
    float turn0 = 0, run = 0, turn1 = 0;
    float Length(float radius) const { return radius * (turn0 + turn1) + run; }
};

bool solve(const GroundPose& from, const GroundPose& to, float radius, int side0, int side1, Candidate& out) {
    Candidate c;
    c.side0 = side0;
    c.side1 = side1;
    c.centre0 = from.position + float(side0) * radius * RightOf(from.direction);
    c.centre1 = to.position + float(side1) * radius * RightOf(to.direction);
    glm::vec2 v = c.centre1 - c.centre0;
    float d = glm::length(v);
    if (side0 == side1) {
        if (d < 1e-4f) {
            c.straight = from.direction;
            c.run = 0;
        } else {
            c.straight = v / d;
            c.run = d;
        }
    } else {
        // Crossing tangent: v = run·u + a·right(u) with a = −2·side0·radius.
        if (d < 2 * radius) return false;
        // Turns on opposite sides need circles that do not overlap. With radius 10 and centres 25
        // m apart, a is 20 in size and the run is √(625 − 400) = 15 m.
        float a = -2.0f * float(side0) * radius;
        c.run = std::sqrt(d * d - a * a);
        c.straight = (c.run * v - a * RightOf(v)) / (d * d);
        c.straight = glm::normalize(c.straight);
    }
    c.turn0 = turnNeeded(from.direction, c.straight, side0);
    c.turn1 = turnNeeded(c.straight, to.direction, side1);
    out = c;
    return true;
}

void arc(std::vector<glm::vec2>& out, glm::vec2 centre, glm::vec2 start, int side, float turn, float radius,
         float step) {
    if (turn * radius < 0.05f) return; // no turn to make
    // Rounded up so that no piece of arc exceeds `step`: 15.7 m at 2 m makes 8 pieces. The start
    // is left out because the caller's list already reaches it.
    int n = std::max(1, int(std::ceil(turn * radius / step)));
    glm::vec2 arm = start - centre;
    for (int k = 1; k <= n; ++k)
        out.push_back(centre + rotate(arm, -float(side) * turn * float(k) / float(n)));
}

} // namespace

std::vector<glm::vec2> TurnStraightTurn(const GroundPose& from, const GroundPose& to, float radius,
                                        float step) {
    Candidate best;
    float bestLength = std::numeric_limits<float>::infinity();
    for (auto [s0, s1] : std::array<std::array<int, 2>, 4>{{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}}) {
        Candidate c;
        // Pairs turning to the same side always give a result, so `best` is filled even when both
        // crossing pairs fail.
        if (solve(from, to, radius, s0, s1, c) && c.Length(radius) < bestLength) {
            best = c;
            bestLength = c.Length(radius);
        }
    }
    std::vector<glm::vec2> out{from.position};
    arc(out, best.centre0, from.position, best.side0, best.turn0, radius, step);
    glm::vec2 runStart = out.back();
    glm::vec2 runEnd = best.centre1 - float(best.side1) * radius * RightOf(best.straight);
    if (best.run > 0.05f) {
        int n = std::max(1, int(std::ceil(best.run / step)));
        for (int k = 1; k <= n; ++k)
            out.push_back(glm::mix(runStart, runEnd, float(k) / float(n)));
    }
    arc(out, best.centre1, runEnd, best.side1, best.turn1, radius, step);
    if (glm::distance(out.back(), to.position) > 0.05f) out.push_back(to.position);
    out.back() = to.position; // no rounding drift at the end
    return out;
}

std::vector<PathPoint> OnGround(const std::vector<glm::vec2>& line, float y, float cruiseKmh,
                                float lateralAccel) {
    std::vector<PathPoint> out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        float kmh = cruiseKmh;
        if (i > 0 && i + 1 < line.size()) {
            glm::vec2 a = line.at(i) - line.at(i - 1), b = line.at(i + 1) - line.at(i);
            float la = glm::length(a), lb = glm::length(b);
            if (la > 0 && lb > 0) {
                float cosTurn = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
                float turn = std::acos(cosTurn);
                if (turn > 1e-3f) {
                    // Mean spacing over the angle turned approximates the bend's radius: points 2
                    // m apart turning 0.1 rad give 20 m, and at 2 m/s² that allows √40 ≈ 6.3 m/s,
                    // or 22.8 km/h.
                    float radius = 0.5f * (la + lb) / turn;
                    kmh = std::min(kmh, std::sqrt(lateralAccel * radius) * 3.6f);
                }
            }
        }
        out.push_back({{line.at(i).x, y, line.at(i).y}, std::max(kmh, kSlowestKmh)});
    }
    return out;
}

} // namespace game::autopilot
