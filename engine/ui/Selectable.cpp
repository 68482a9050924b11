#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::Combined(object()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
    if (targetSet_) return target_.get();
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    targetSet_ = true;
    if (graphic) graphic->SetTintSource(this);
}

void Selectable::Describe(nlohmann::json& out) const {
    out["interactable"] = IsInteractable();
}

} // namespace engine
