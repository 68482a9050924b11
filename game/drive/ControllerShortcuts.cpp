/*
 * Each frame turns the button edges of the gamepad and the wheel into keys, then runs the
 * shortcuts bound to those keys on the screen buttons they name.
 */
#include "game/drive/ControllerShortcuts.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FindButton.h"
#include "engine/ui/KeyShortcuts.h"

namespace game {

void ControllerShortcuts::OnFrame() {
    engine::Input* input = engine::Input::Of(engine());
    auto* keys = GetComponent<engine::KeyShortcuts>();
    if (!input || !keys) return;
    for (const engine::KeyEdge& edge :
         engine::ControllerKeyEdges(input->Gamepad(), input->Wheel(), buttons)) {
        for (const engine::KeyShortcut& s : keys->shortcuts) {
            // A release matters only to a hold shortcut; a click acts on the press alone, so one
            // push gives one click.
            if (s.key != edge.key || (!edge.down && !s.hold)) continue;
            using engine::PointerEvent;
            PointerEvent event = !s.hold     ? PointerEvent::Click
                                 : edge.down ? PointerEvent::Down
                                             : PointerEvent::Up;
            // The event is part of the lookup, so the press and the release of a hold are looked
            // up separately.
            engine::Button* b = engine::FindButton(engine(), s.type, s.operation, s.argument, event);
            if (!b) continue;
            if (!s.hold)
                b->Click();
            else if (edge.down)
                b->PointerDown();
            else
                b->PointerUp();
        }
    }
}

} // namespace game
