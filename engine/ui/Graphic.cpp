/*
 * Answers how an interface graphic is drawn and whether it takes the pointer, by looking up
 * through the objects above it. Visibility and order come from canvases, fading and raycast
 * blocking from canvas groups, and the tint from a selectable. Apart from the tint source, nothing
 * is cached here.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform* Graphic::Rect() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::OwningCanvas() const {
    return Canvas::Above(object());
}

// Needs at least one canvas at or above the object, and every canvas on the way up enabled; one
// disabled canvas hides all below it.
bool Graphic::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    bool underCanvas = false;
    for (const Object* o = &object(); o; o = o->Parent())
        for (Canvas* canvas : o->GetComponents<Canvas>()) {
            if (!canvas->Enabled()) return false;
            underCanvas = true;
        }
    return underCanvas;
}

float Graphic::GroupAlpha() const {
    return CanvasGroup::Combined(object()).alpha;
}

Color Graphic::DrawColor() const {
    Color c = color;
    if (Selectable* s = TintSource()) c = c * s->CurrentTint();
    // Group fading multiplies alpha alone, on top of the tint: alpha 0.8 under a group of 0.5
    // draws at 0.4 when the tint's alpha is 1.
    c.a *= GroupAlpha();
    return c;
}

// Alpha plays no part, so a fully transparent graphic can still catch the pointer.
bool Graphic::CatchesPointer() const {
    return raycastTarget && IsShown() && CanvasGroup::Combined(object()).blocksRaycasts;
}

int Graphic::SortingOrder() const {
    Canvas* canvas = OwningCanvas();
    return canvas ? canvas->EffectiveSortingOrder() : 0;
}

void Graphic::SetTintSource(Selectable* selectable) {
    tintSource_ = selectable;
    // Tells a source deliberately set to null, meaning no tint, from one never set.
    tintSourceSet_ = true;
}

Selectable* Graphic::TintSource() const {
    if (tintSourceSet_) return tintSource_.get();
    Selectable* own = GetComponent<Selectable>();
    // Without an explicit source, a selectable on the same object tints this graphic only if it
    // names it as its target.
    return own && own->TargetGraphic() == this ? own : nullptr;
}

} // namespace engine
