#pragma once
// An area of an interface element that meets other such areas (the job search sweeps over the
// map pins). The interface system tests them at every physics step; see TriggerWorld2D for the
// events. Shapes are in the element's own space (canvas units about its pivot), laid out with its
// RectTransform, or with its object's transform when it has none.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    // Only pairs with at least one trigger meet; interface colliders do not push each other.
    bool isTrigger = false;
    glm::vec2 offset{0.0f, 0.0f};

    // The outline in screen pixels.
    std::vector<glm::vec2> ScreenPolygon() const;
    // The outline in element space, before the offset.
    virtual std::vector<glm::vec2> LocalPolygon() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
