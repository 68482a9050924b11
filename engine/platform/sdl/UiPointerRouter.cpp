#include "engine/platform/sdl/UiPointerRouter.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycast.h"

namespace engine::platform {
namespace {

Slider* sliderAt(Object* object) {
    for (Object* o = object; o; o = o->Parent())
        if (auto* slider = o->GetComponent<Slider>()) return slider;
    return nullptr;
}

} // namespace

void UiPointerRouter::Down(glm::vec2 screen) {
    Graphic* hit = RaycastAt(engine_, screen);
    Object* object = hit ? &hit->object() : nullptr;
    InputField* field = InputFieldAt(object);
    text_.Focus(field && field->IsInteractable() ? field : nullptr);
    Slider* slider = sliderAt(object);
    dragged_ = slider && slider->IsInteractable() ? slider : nullptr;
    drag(screen);
    pointer_.Down(screen);
}

void UiPointerRouter::Move(glm::vec2 screen) {
    drag(screen);
}

void UiPointerRouter::Up(glm::vec2 screen) {
    drag(screen);
    dragged_ = nullptr;
    pointer_.Up(screen);
}

void UiPointerRouter::drag(glm::vec2 screen) {
    Slider* slider = dragged_.get();
    if (!slider) return;
    const RectTransform* rect = slider->GetComponent<RectTransform>();
    if (!rect) return;
    UiRect r = rect->ScreenRect();
    float width = r.max.x - r.min.x;
    if (width <= 0) return;
    float t = std::clamp((screen.x - r.min.x) / width, 0.0f, 1.0f);
    slider->Move(slider->MinValue() + t * (slider->MaxValue() - slider->MinValue()));
}

} // namespace engine::platform
