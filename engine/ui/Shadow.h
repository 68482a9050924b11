#pragma once
// A drop shadow under an element's graphic: the graphic drawn again, offset and in the effect colour,
// behind it. Switched on and off with the component's enabled flag (the garage and the control
// buttons use it as a highlight).
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class Shadow : public Component {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    // Canvas units; x right, y up (the default drops the shadow down and to the right).
    glm::vec2 effectDistance{1.0f, -1.0f};
    // The copy fades with the graphic.
    bool useGraphicAlpha = true;
};

} // namespace engine
