#pragma once
// The controller and the wheel press the keyboard's shortcuts of the screen: placed beside a
// KeyShortcuts component, each button of the table works exactly as its key (a click, or a hold for
// as long as the button is held), on whatever binding that key's shortcut carries at the time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/ControllerKeys.h"

namespace game {

class ControllerShortcuts : public engine::Component {
public:
    std::vector<engine::ControllerKey> buttons;

    void OnFrame() override;
};

} // namespace game
