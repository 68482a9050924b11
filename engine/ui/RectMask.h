#pragma once
// Clips what the element's children draw to the element's rectangle on the screen, and lets no
// pointer hit them outside it. Masks inside masks clip to the overlap of all of them. A turned
// element clips to the upright bounds of its rectangle.
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectMask : public Component {
public:
    // The screen rectangle it clips to, or nothing while it is switched off or has no rectangle.
    std::optional<UiRect> ClipRect() const;
};

// The overlap of two clip rectangles (no clip on either side leaves the other). An overlap of
// nothing comes back with a size of zero, so it contains no point.
std::optional<UiRect> Intersect(const std::optional<UiRect>& a, const std::optional<UiRect>& b);

} // namespace engine
