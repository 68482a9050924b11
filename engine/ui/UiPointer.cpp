/*
 * Turns a press and a release at screen points into a button click: Down remembers the button that
 * accepted the press, and Up releases it and clicks it if the point is still over it.
 */
#include "engine/ui/UiPointer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

Button* UiPointer::ButtonAt(glm::vec2 screen) const {
    Graphic* hit = RaycastAt(engine_, screen);
    return hit ? hit->object().GetComponentInParent<Button>() : nullptr;
}

Button* UiPointer::Down(glm::vec2 screen) {
    pressed_.reset();
    Button* button = ButtonAt(screen);
    if (!button || !button->PointerDown()) return nullptr;
    pressed_ = button;
    return button;
}

Button* UiPointer::Up(glm::vec2 screen) {
    Button* button = pressed_.get();
    pressed_.reset();
    if (!button) return nullptr;
    // Tested before PointerUp, so nothing that call changes can alter where the release landed.
    bool over = ButtonAt(screen) == button;
    Ref<Button> alive(button);
    button->PointerUp();
    if (!over || !alive) return nullptr;
    return button->Click() ? button : nullptr;
}

Button* ClickAt(Engine& engine, glm::vec2 screen) {
    UiPointer pointer(engine);
    if (!pointer.Down(screen)) return nullptr;
    return pointer.Up(screen);
}

} // namespace engine
