#pragma once
// The six planes of a view volume, taken from a view-projection matrix with depth -1..1; culling asks
// whether bounds or spheres reach inside it.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Bounds.h"

namespace engine {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    bool Contains(const glm::vec3& point) const;
    // Conservative: may answer true for a box just outside a corner, never false for one inside.
    bool Intersects(const Bounds& bounds) const;
    bool IntersectsSphere(const glm::vec3& centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_; // inside where dot(plane.xyz, p) + plane.w >= 0
};

} // namespace engine
