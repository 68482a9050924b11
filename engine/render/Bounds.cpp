/*
 * Keeps an axis-aligned box as two corners plus an empty flag. The flag, not the corner values,
 * decides emptiness, so a box of one point is not empty.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

// Sorts each axis, so any two opposite corners will do and min_ never exceeds max_.
Bounds::Bounds(const glm::vec3& min, const glm::vec3& max)
    : min_(glm::min(min, max)), max_(glm::max(min, max)), empty_(false) {}

Bounds Bounds::FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
    glm::vec3 half = glm::abs(size) * 0.5f;
    return Bounds(center - half, center + half);
}

void Bounds::Grow(const glm::vec3& point) {
    if (empty_) {
        // The first point replaces the default zeros, which would otherwise pull the origin into
        // the box.
        min_ = max_ = point;
        empty_ = false;
        return;
    }
    min_ = glm::min(min_, point);
    max_ = glm::max(max_, point);
}

void Bounds::Grow(const Bounds& other) {
    if (other.empty_) return;
    // The two extreme corners are enough to cover the whole box.
    Grow(other.min_);
    Grow(other.max_);
}

void Bounds::Pad(float amount) {
    if (empty_) return;
    min_ -= glm::vec3(amount);
    max_ += glm::vec3(amount);
}

// Points on a face count as inside, and touching boxes intersect likewise.
bool Bounds::Contains(const glm::vec3& p) const {
    return !empty_ && glm::all(glm::greaterThanEqual(p, min_)) && glm::all(glm::lessThanEqual(p, max_));
}

bool Bounds::Intersects(const Bounds& o) const {
    return !empty_ && !o.empty_ && glm::all(glm::lessThanEqual(min_, o.max_)) &&
           glm::all(glm::lessThanEqual(o.min_, max_));
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
    if (empty_) return {};
    // The centre moves with the matrix; the half size grows by the absolute rotation and scale.
    glm::vec3 centre = glm::vec3(m * glm::vec4(Center(), 1.0f));
    glm::vec3 half = Size() * 0.5f;
    // Half size (1, 2, 3) turned 90 degrees about Z gives reach (2, 1, 3).
    glm::vec3 reach{0.0f};
    for (int column = 0; column < 3; ++column)
        reach += glm::abs(glm::vec3(m[column])) * half[column];
    return Bounds(centre - reach, centre + reach);
}

float Bounds::DistanceTo(const glm::vec3& p) const {
    if (empty_) return 0;
    // Clamping gives the box's nearest point, so a point inside is at distance 0.
    return glm::length(glm::clamp(p, min_, max_) - p);
}

} // namespace engine
