/*
 * Works out a canvas's place among nested canvases and, from that, its scale and drawing order.
 * The scale settings come from the root canvas, while the sorting order comes from the nearest
 * canvas that overrides it. Both walk upwards on each call, so reparenting takes effect at once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Starts at the parent object because Above also looks at the object it is given, and would return
// this same canvas.
Canvas* parentCanvas(const Canvas& canvas) {
    const Object* parent = canvas.object().Parent();
    return parent ? Canvas::Above(*parent) : nullptr;
}

} // namespace

Canvas* Canvas::Above(const Object& object) {
    return object.GetComponentInParent<Canvas>();
}

bool Canvas::IsRoot() const {
    return parentCanvas(*this) == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = parentCanvas(*c))
        c = p;
    return *c;
}

const Canvas& Canvas::RootCanvas() const {
    // The cast is harmless since the other overload only walks up and changes nothing.
    return const_cast<Canvas*>(this)->RootCanvas();
}

void Canvas::OnCreate() {
    system_ = &UiSystem::Of(engine());
}

glm::vec2 Canvas::ScreenSize() const {
    // Looks the system up when it is not held yet, without creating it; until one exists the
    // default size stands in.
    if (!system_) system_ = engine().FindComponent<UiSystem>();
    return system_ ? system_->ScreenSize() : UiSystem::kDefaultScreenSize;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (root.scaleMode == ScaleMode::ConstantPixelSize)
        return root.constantScaleFactor > 0 ? root.constantScaleFactor : 1;
    glm::vec2 screen = ScreenSize();
    glm::vec2 ref = root.referenceResolution;
    // Written as a negation so that a NaN reference size also falls back to 1.
    if (!(ref.x > 0 && ref.y > 0)) return 1;
    if (root.screenMatchMode == ScreenMatchMode::Expand) return std::min(screen.x / ref.x, screen.y / ref.y);
    // Blending in log space keeps the result halfway between the two scales in ratio, not in value:
    // a screen twice as wide and half as high scales by 1 at match 0.5.
    float logWidth = std::log2(screen.x / ref.x);
    float logHeight = std::log2(screen.y / ref.y);
    float match = std::clamp(root.matchWidthOrHeight, 0.0f, 1.0f);
    // For a 3840x1080 screen and a 1920x1080 reference the logs are 1 and 0; match 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

// A canvas that does not override ignores its own order: inside a parent overriding with 5, it
// draws at 5 whatever its own field says. The root's order counts even without the override flag.
int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    while (!c->overrideSorting) {
        const Canvas* p = parentCanvas(*c);
        if (!p) break;
        c = p;
    }
    return c->sortingOrder;
}

} // namespace engine
