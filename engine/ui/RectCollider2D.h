#pragma once
// A rectangular interface collider: the element's rectangle, or a rectangle of its own size
// centred on the pivot.
#include "engine/ui/Collider2D.h"

namespace engine {

class RectCollider2D : public Collider2D {
public:
    // {0, 0}: the element's rectangle.
    glm::vec2 size{0.0f, 0.0f};

    std::vector<glm::vec2> LocalPolygon() const override;
};

} // namespace engine
