#pragma once
// A polygonal interface collider: corners in order, convex or not, in element space.
#include "engine/ui/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points;

    std::vector<glm::vec2> LocalPolygon() const override { return points; }
};

} // namespace engine
