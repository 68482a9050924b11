/*
 * Supplies a mask's screen rectangle and combines clips, with an empty optional meaning unclipped
 * rather than fully hidden.
 */
#include "engine/ui/RectMask.h"

#include <glm/common.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<UiRect> RectMask::ClipRect() const {
    if (!IsActiveAndEnabled()) return std::nullopt;
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ScreenRect();
}

std::optional<UiRect> Intersect(const std::optional<UiRect>& a, const std::optional<UiRect>& b) {
    if (!a) return b;
    if (!b) return a;
    UiRect r{glm::max(a->min, b->min), glm::min(a->max, b->max)};
    // Spans 0..10 and 20..30 give min 20 and max 10; raising max to 20 avoids a negative size.
    r.max = glm::max(r.max, r.min);
    return r;
}

} // namespace engine
