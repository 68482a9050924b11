#include "engine/ui/FindButton.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

// A release goes to a held button, even one that became non-interactable meanwhile.
bool operable(const Button& b, PointerEvent event) {
    if (event == PointerEvent::Up) return b.Pressed() && b.IsActiveAndEnabled();
    return b.IsInteractable();
}

} // namespace

Button* FindButton(const Engine& engine, std::string_view type, std::string_view operation,
                   std::optional<std::string_view> argument, PointerEvent event) {
    for (Button* b : engine.FindComponents<Button>())
        if (operable(*b, event) && b->HasBinding(type, operation, argument, event)) return b;
    return nullptr;
}

} // namespace engine
