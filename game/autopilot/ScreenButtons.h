#pragma once
// The autopilot's hand on the driving screen: it presses the screen's buttons as a player would, so
// only a button that is shown and can be used now does anything.
#include <string_view>

namespace engine {
class Engine;
}

namespace game::autopilot {

// Clicks the driving screen's button for `command` (a PlayController.OnBtnClick command); false when
// no such button is active and interactable.
bool PressCommand(engine::Engine& engine, std::string_view command);
// True when the screen shows a usable button for `command`.
bool HasCommand(const engine::Engine& engine, std::string_view command);

} // namespace game::autopilot
