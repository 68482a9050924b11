/*
 * Derives both the Bullet sphere and its mass share from one scaled radius, so the two agree.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/BulletMath.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void SphereCollider::SetCentre(const glm::vec3& centre) {
    centre_ = centre;
    ShapeChanged();
}

float SphereCollider::scaledRadius(const glm::vec3& scale) const {
    glm::vec3 s = glm::abs(scale);
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return std::max(1e-3f, std::fabs(radius_) * std::max({s.x, s.y, s.z}));
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale) {
    return std::make_unique<btSphereShape>(scaledRadius(scale));
}

Collider::MassShare SphereCollider::Mass(const glm::vec3& scale) const {
    float r = scaledRadius(scale);
    // Solid sphere: radius 0.5 gives volume 0.524 and inertia 0.1 per kilogram.
    return {4.18879f * r * r * r, glm::vec3(0.4f * r * r)};
}

} // namespace engine
