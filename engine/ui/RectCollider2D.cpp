/*
 * Turns the collider into four corners in element space, in order around the rectangle so they
 * form a simple polygon.
 */
#include "engine/ui/RectCollider2D.h"

#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<glm::vec2> RectCollider2D::LocalPolygon() const {
    UiRect r{-size * 0.5f, size * 0.5f};
    if (size == glm::vec2(0.0f))
        if (const auto* rect = GetComponent<RectTransform>()) r = rect->LocalRect();
    return {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
}

} // namespace engine
