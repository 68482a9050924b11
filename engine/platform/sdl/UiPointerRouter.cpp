/*
 * Turns pointer presses, moves and releases into button presses, slider drags and text focus. Down
 * raycasts once and looks from the hit object up through its parents for a field and a slider;
 * Move and Up then work from the entry kept for that pointer, whatever lies under it by then.
 * Entries leave the map before their release is delivered, because a release can run game code
 * that comes back here.
 */
#include "engine/platform/sdl/UiPointerRouter.h"

#include <algorithm>
#include <limits>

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

UiPointerRouter::Held& UiPointerRouter::held(int pointer) {
    // Finds the pointer's entry or creates it; an existing one is reused.
    return pointers_.try_emplace(pointer, engine_).first->second;
}

void UiPointerRouter::Down(int pointer, glm::vec2 screen) {
    Graphic* hit = RaycastAt(engine_, screen);
    Object* object = hit ? &hit->object() : nullptr;
    InputField* field = InputFieldAt(object);
    // A press on anything but a usable field, empty space included, finishes the current edit.
    text_.Focus(field && field->IsInteractable() ? field : nullptr);
    Slider* slider = sliderAt(object);
    Held& h = held(pointer);
    h.dragged = slider && slider->IsInteractable() ? slider : nullptr;
    // The slider jumps to the pressed spot at once, without waiting for a move.
    drag(h.dragged.get(), screen);
    h.pointer.Down(screen);
}

void UiPointerRouter::Move(int pointer, glm::vec2 screen) {
    auto it = pointers_.find(pointer);
    if (it != pointers_.end()) drag(it->second.dragged.get(), screen);
}

void UiPointerRouter::Up(int pointer, glm::vec2 screen) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    drag(it->second.dragged.get(), screen);
    // The release may run game code that loads a scene or presses again; the entry goes first.
    UiPointer released = it->second.pointer;
    pointers_.erase(it);
    released.Up(screen);
}

void UiPointerRouter::ReleaseAll() {
    std::map<int, Held> all;
    // Handlers run by the releases see an empty map, and presses they make cannot disturb this
    // loop.
    all.swap(pointers_);
    // Released far off the screen, a press ends without a click.
    constexpr float kAway = -std::numeric_limits<float>::max() / 4;
    for (auto& [id, h] : all)
        h.pointer.Up({kAway, kAway});
}

void UiPointerRouter::drag(Slider* slider, glm::vec2 screen) {
    if (!slider) return;
    const RectTransform* rect = slider->GetComponent<RectTransform>();
    if (!rect) return;
    UiRect r = rect->ScreenRect();
    float width = r.max.x - r.min.x;
    if (width <= 0) return;
    // Clamped, so a drag past either end stays at the limit. On a slider from x 100 to 300 with
    // values 0 to 8, x = 150 gives t = 0.25 and the value 2.
    float t = std::clamp((screen.x - r.min.x) / width, 0.0f, 1.0f);
    slider->Move(slider->MinValue() + t * (slider->MaxValue() - slider->MinValue()));
}

} // namespace engine::platform
