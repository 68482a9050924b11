#pragma once
// Plane geometry for interface colliders and hit tests: simple polygons (convex or not) given by
// their corners in order.
#include <span>

#include <glm/vec2.hpp>

namespace engine {

// Inside or on the boundary.
bool PointInPolygon(glm::vec2 point, std::span<const glm::vec2> polygon);
// Touching counts as overlapping.
bool SegmentsIntersect(glm::vec2 a0, glm::vec2 a1, glm::vec2 b0, glm::vec2 b1);
bool PolygonsOverlap(std::span<const glm::vec2> a, std::span<const glm::vec2> b);

} // namespace engine
