/*
 * Works out where a picture is drawn in its element and which part of its sprite shows there. Fill
 * starts from DrawRect, so a partly filled picture is cut from the fitted rectangle. It then trims
 * the rectangle and the uv by one fraction, which cuts the sprite off instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rect = Rect();
    if (!rect || !sprite) return;
    // With Size 300 and sizeDelta 100 the anchors span 200, so a 64 pixel sprite needs a sizeDelta
    // of -136.
    glm::vec2 parentSpan = rect->Size() - rect->sizeDelta; // what the anchors contribute
    rect->sizeDelta = sprite->Size() - parentSpan;
}

UiRect Image::DrawRect() const {
    RectTransform* rect = Rect();
    UiRect r = rect ? rect->LocalRect() : UiRect{};
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) return r;
    glm::vec2 size = r.Size();
    if (size.x <= 0 || size.y <= 0) return r;
    float aspect = float(sprite->rect.width) / float(sprite->rect.height);
    // The tighter side decides: a square sprite in 200 by 100 is limited by the height and becomes
    // 100 by 100.
    glm::vec2 fitted =
        size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
    glm::vec2 center = r.Center();
    return {center - fitted * 0.5f, center + fitted * 0.5f};
}

Image::FillRegion Image::Fill() const {
    UiRect r = DrawRect();
    FillRegion region{r, {{0, 0}, {1, 1}}};
    if (type != Type::Filled || fillMethod == FillMethod::Radial360) return region;
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    float span = r.max[axis] - r.min[axis];
    if (fillOrigin == FillOrigin::Left) {
        region.rect.max[axis] = r.min[axis] + span * fillAmount_;
        region.uv.max[axis] = fillAmount_;
    } else {
        region.rect.min[axis] = r.max[axis] - span * fillAmount_;
        region.uv.min[axis] = 1.0f - fillAmount_;
    }
    return region;
}

} // namespace engine
