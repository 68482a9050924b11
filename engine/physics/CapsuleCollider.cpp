/*
 * Builds a Bullet capsule and its mass share along a chosen axis; both go through scaled, so they
 * agree on the dimensions.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/internal/BulletMath.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetAxis(int axis) {
    // Checked before storing, as axis_ indexes vectors in scaled and Mass.
    if (axis < 0 || axis > 2) throw std::out_of_range("capsule axis must be 0 (X), 1 (Y) or 2 (Z)");
    axis_ = axis;
    ShapeChanged();
}

void CapsuleCollider::SetCentre(const glm::vec3& centre) {
    centre_ = centre;
    ShapeChanged();
}

// A capsule stays round, so the larger cross scale sets the radius, and the height never drops
// below a sphere's. Radius 0.5 and height 2 along Y at scale (1, 0.25, 3) give radius 1.5 and
// height max(3, 0.5) = 3.
void CapsuleCollider::scaled(const glm::vec3& scale, float& radius, float& height) const {
    glm::vec3 s = glm::abs(scale);
    float along = s[axis_];
    float across = std::max(s[(axis_ + 1) % 3], s[(axis_ + 2) % 3]);
    radius = std::max(1e-3f, std::fabs(radius_) * across);
    height = std::max(2.0f * radius, std::fabs(height_) * along);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const glm::vec3& scale) {
    float radius, height;
    scaled(scale, radius, height);
    // Bullet takes the length between the cap centres; scaled keeps it from going negative.
    float straight = height - 2.0f * radius;
    if (axis_ == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (axis_ == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

Collider::MassShare CapsuleCollider::Mass(const glm::vec3& scale) const {
    float r, h;
    scaled(scale, r, h);
    // A cylinder of the full length is close enough for the inertia of a capsule.
    float along = 0.5f * r * r;
    float across = (3.0f * r * r + h * h) / 12.0f;
    glm::vec3 inertia(across);
    inertia[axis_] = along;
    return {3.14159265f * r * r * h, inertia};
}

} // namespace engine
