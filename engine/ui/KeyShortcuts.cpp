/*
 * Polls the shortcut keys once a frame and forwards presses and releases to the matching button.
 */
#include "engine/ui/KeyShortcuts.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FindButton.h"

namespace engine {

void KeyShortcuts::OnFrame() {
    Input* input = Input::Of(engine());
    if (!input) return;
    for (const KeyShortcut& s : shortcuts) {
        if (input->KeyPressed(s.key)) {
            // The lookup is told which event is coming, so it has to agree with the call made on
            // the button below.
            auto event = s.hold ? PointerEvent::Down : PointerEvent::Click;
            if (Button* b = FindButton(engine(), s.type, s.operation, s.argument, event))
                s.hold ? b->PointerDown() : b->Click();
        } else if (s.hold && input->KeyReleased(s.key)) {
            // No button is remembered from the press; the release looks it up again by its
            // binding.
            if (Button* b = FindButton(engine(), s.type, s.operation, s.argument, PointerEvent::Up))
                b->PointerUp();
        }
    }
}

} // namespace engine
