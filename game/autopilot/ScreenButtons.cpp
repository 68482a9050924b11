/*
 * Both functions look a button up by the same controller, operation and command, so asking for a
 * command and pressing it agree on which button is meant.
 */
#include "game/autopilot/ScreenButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/FindButton.h"

namespace game::autopilot {

namespace {
constexpr std::string_view kController = "PlayController", kOperation = "OnBtnClick";
}

bool PressCommand(engine::Engine& engine, std::string_view command) {
    // A missing button ends the call before the click; otherwise the result is what Click itself
    // reports.
    engine::Button* button = engine::FindButton(engine, kController, kOperation, command);
    return button && button->Click();
}

bool HasCommand(const engine::Engine& engine, std::string_view command) {
    return engine::FindButton(engine, kController, kOperation, command) != nullptr;
}

} // namespace game::autopilot
