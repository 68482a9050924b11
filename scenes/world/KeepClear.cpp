/*
 * Tells whether scenery fits at a spot, and supplies repeatable numbers for placing it. The
 * constructor reduces the country once to segments with a clearance and to axis-aligned boxes, all
 * in the ground plane with the world's z held as y. Free then tests the country's edges, the
 * segments and the boxes in turn and stops at the first hit. The country is kept by reference, so
 * it must outlive the KeepClear.
 */
#include "scenes/world/KeepClear.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "scenes/world/WorldShared.h"

namespace scenes::world {

namespace {
constexpr float kRoadClearance = 22;  // from a road's middle
constexpr float kCrossClearance = 18; // from the straight way between two gates
constexpr float kAreaMargin = 15;

glm::vec2 flat(glm::vec3 p) {
    return {p.x, p.z};
}

// Projects p onto the line and clamps to the segment, so past an end the distance is to that end.
// With a (0,0), b (10,0) and p (13,4), t drops from 1.3 to 1 and the result is 5. Coinciding ends
// take t = 0 instead of dividing by zero.
float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + t * ab));
}
} // namespace

KeepClear::KeepClear(const game::WorldLayout& layout, const game::WorldCountry& country) : country_(country) {
    glm::vec2 middle = flat(country.centre);
    auto gates = Gates(layout, country);
    for (std::size_t i = 0; i < gates.size(); ++i) {
        segments_.push_back({middle, flat(gates.at(i)), kRoadClearance});
        for (std::size_t j = i + 1; j < gates.size(); ++j)
            segments_.push_back({flat(gates.at(i)), flat(gates.at(j)), kCrossClearance});
    }
    for (const auto& point : country.finalPoints)
        segments_.push_back({middle, flat(point.position), kRoadClearance});
    if (!country.slots.empty())
        segments_.push_back({middle, flat(country.slots.front().truck), kRoadClearance});
    for (const auto& area : {country.fuelStation, country.garageArea})
        boxes_.push_back({flat(area.centre), glm::vec2(area.size.x, area.size.z) / 2.0f + kAreaMargin});
    for (const auto& point : country.finalPoints)
        boxes_.push_back({flat(point.position), glm::vec2(30)});
    // Starting inside out lets the first point set both corners. With no slots the infinities
    // remain, so the box is then left out.
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const auto& slot : country.slots)
        for (glm::vec3 p : {slot.truck, slot.trailer}) {
            lo = glm::min(lo, flat(p));
            hi = glm::max(hi, flat(p));
        }
    if (!country.slots.empty()) boxes_.push_back({(lo + hi) / 2.0f, (hi - lo) / 2.0f + 30.0f});
    boxes_.push_back({middle, glm::vec2(kCitySquareHalf)});
}

bool KeepClear::Free(glm::vec3 at, float radius) const {
    glm::vec2 p = flat(at);
    glm::vec2 middle = flat(country_.centre);
    // The radius shrinks the permitted rectangle, so the whole footprint has to lie inside the
    // country, not just its middle.
    if (std::abs(p.x - middle.x) > country_.width / 2 - radius ||
        std::abs(p.y - middle.y) > country_.depth / 2 - radius)
        return false;
    for (const auto& s : segments_)
        if (distanceToSegment(p, s.a, s.b) < s.clearance + radius) return false;
    // The box grows by the radius on both axes, corners included, so a round footprint is refused
    // slightly early near a corner.
    for (const auto& b : boxes_)
        if (std::abs(p.x - b.centre.x) < b.half.x + radius && std::abs(p.y - b.centre.y) < b.half.y + radius)
            return false;
    return true;
}

Scatter::Scatter(std::string_view seed) : state_(1469598103934665603ull) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // give another stream for the same seed.
    for (char c : seed)
        state_ = (state_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
}

float Scatter::Next() {
    // SplitMix64: the same numbers on every platform, unlike the standard distributions.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result stays below 1: the largest is 16777215 /
    // 16777216.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

} // namespace scenes::world
