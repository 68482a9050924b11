/*
 * Stores a button's bindings and runs those matching a pointer event, guarding against handlers
 * that change or destroy the button. Click and PointerDown need an interactable button, while
 * PointerUp needs an earlier press, remembered in pressed_.
 */
#include "engine/ui/Button.h"

#include <algorithm>

namespace engine {

void Button::AddBinding(PointerEvent event, std::string type, std::string operation, std::string argument,
                        std::function<void()> call) {
    bindings_.push_back({event, std::move(type), std::move(operation), std::move(argument), std::move(call)});
}

bool Button::HasBinding(std::string_view type, std::string_view operation,
                        std::optional<std::string_view> argument, PointerEvent event) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [&](const ButtonBinding& b) {
        return b.event == event && b.Matches(type, operation, argument);
    });
}

void Button::run(PointerEvent event) {
    // A binding may add or clear bindings; run the ones there were when the event came.
    std::vector<ButtonBinding> due;
    for (const auto& b : bindings_)
        if (b.event == event) due.push_back(b);
    // Becomes empty if a handler destroys the button, so the loop can stop before using `this`
    // again.
    Ref<Button> self(this);
    for (const auto& b : due) {
        if (!self) return; // the button went away under its own handler
        if (b.call) SafeCall(this, "button " + b.Describe(), b.call);
    }
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    run(PointerEvent::Click);
    return true;
}

bool Button::PointerDown() {
    if (!IsInteractable()) return false;
    // Set before the handlers run: one that disables the button clears it again through OnDisable,
    // and nothing here may touch members once a handler might have destroyed the button.
    pressed_ = true;
    run(PointerEvent::Down);
    return true;
}

bool Button::PointerUp() {
    // Asks for active and enabled rather than interactable, so a button locked while held still
    // gets its release.
    if (!pressed_ || !IsActiveAndEnabled()) return false;
    // Cleared first, so a handler that calls PointerUp again gets false instead of recursing.
    pressed_ = false;
    run(PointerEvent::Up);
    return true;
}

} // namespace engine
