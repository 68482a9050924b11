#pragma once
// Where an interface element sits: anchored to a part of its parent's rectangle, offset from there,
// sized, and turned and scaled about its pivot by its object's local rotation and scale. Rectangles
// are worked out on demand from the parent chain, in canvas units and in screen pixels (origin at
// the bottom-left corner of the screen, y up). The object's local position is not used.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform : public Component {
public:
    // Fractions of the parent's rectangle; equal corners pin a point, apart they stretch.
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    // The point of the element's own rectangle that sits at the anchored position (0..1).
    glm::vec2 pivot{0.5f, 0.5f};
    // Pivot offset from the anchor point, canvas units.
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    // Size beyond what the anchors span.
    glm::vec2 sizeDelta{100.0f, 100.0f};

    struct Placement {
        glm::mat4 toScreen{1.0f}; // element space (origin at the pivot, canvas units) to screen pixels
        UiRect local;             // the element's rectangle in element space
    };
    Placement Place() const;

    UiRect LocalRect() const { return Place().local; }
    glm::vec2 Size() const { return LocalRect().Size(); }
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> ScreenCorners() const;
    // Bounds of the screen corners.
    UiRect ScreenRect() const;
    // The screen rectangle in the root canvas's units.
    UiRect CanvasRect() const;
    glm::vec2 ToScreen(glm::vec2 local) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // Screen pixels per canvas unit here.
    float ScaleFactor() const;

    // Layout shorthands for scene builders.
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fill the parent's rectangle, inset by `inset` on every side.
    void Stretch(float inset = 0.0f);
    // Pin the pivot at `anchor` of the parent, `size` big, offset by `position`.
    void Pin(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0});

private:
    Placement parentPlacement() const;
};

} // namespace engine
