#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    glm::mat4 t = glm::transpose(m); // rows of m as columns
    planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (auto& p : planes_) {
        float length = glm::length(glm::vec3(p));
        if (length > 0) p /= length;
    }
}

bool Frustum::Contains(const glm::vec3& point) const {
    return IntersectsSphere(point, 0);
}

bool Frustum::Intersects(const Bounds& b) const {
    if (b.Empty()) return false;
    for (const auto& p : planes_) {
        // The corner furthest along the plane's normal: if even it is outside, the box is.
        glm::vec3 far{p.x >= 0 ? b.Max().x : b.Min().x, p.y >= 0 ? b.Max().y : b.Min().y,
                      p.z >= 0 ? b.Max().z : b.Min().z};
        if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
    }
    return true;
}

bool Frustum::IntersectsSphere(const glm::vec3& centre, float radius) const {
    for (const auto& p : planes_)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

} // namespace engine
