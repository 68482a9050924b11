/*
 * Builds a Bullet box and its mass share from the size and the object's scale.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/physics/internal/BulletMath.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider::SetCentre(const glm::vec3& centre) {
    centre_ = centre;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& scale) {
    // Bullet wants half extents; abs copes with mirrored scales and the floor gives flat boxes
    // some thickness: size (2, 0, 1) at scale 1 becomes (1, 0.001, 0.5).
    glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(1e-3f));
    auto box = std::make_unique<btBoxShape>(physics::ToBt(half));
    // Bullet keeps the margin inside the box; thin boxes need a thinner one.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

// Solid-box inertia from the full sides, without the floor used for the shape, so a flat box has
// zero volume.
Collider::MassShare BoxCollider::Mass(const glm::vec3& scale) const {
    glm::vec3 s = glm::abs(size_ * scale);
    return {s.x * s.y * s.z,
            glm::vec3(s.y * s.y + s.z * s.z, s.x * s.x + s.z * s.z, s.x * s.x + s.y * s.y) / 12.0f};
}

} // namespace engine
