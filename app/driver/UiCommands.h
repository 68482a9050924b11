#pragma once
// The driver's commands and conditions on the interface (buttons, input fields, sliders, labels) and
// on the device input the player gives (tilt).
namespace app {
class Driver;
void AddUiCommands(Driver& driver);
} // namespace app
