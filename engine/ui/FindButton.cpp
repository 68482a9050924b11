#include "engine/ui/FindButton.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

// A held button can still be released after it became non-interactable.
bool operable(const Button& b, PointerEvent event) {
    return b.IsInteractable() || (event == PointerEvent::Up && b.Pressed() && b.IsActiveAndEnabled());
}

} // namespace

Button* FindButton(const Engine& engine, std::string_view type, std::string_view operation,
                   std::optional<std::string_view> argument, PointerEvent event) {
    for (Button* b : engine.FindComponents<Button>())
        if (operable(*b, event) && b->HasBinding(type, operation, argument, event)) return b;
    return nullptr;
}

} // namespace engine
