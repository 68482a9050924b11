/*
 * Decides whether an element can be operated and links it with the graphic it tints.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::Combined(object()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
    // A target set to null means no graphic, not the default one.
    if (targetSet_) return target_.get();
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    targetSet_ = true;
    // The graphic needs the link back to find its tint when drawing.
    if (graphic) graphic->SetTintSource(this);
}

} // namespace engine
