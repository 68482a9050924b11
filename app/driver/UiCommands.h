#pragma once
// The driver's commands and conditions on the interface: buttons, input fields, sliders, labels.
namespace app {
class Driver;
void AddUiCommands(Driver& driver);
} // namespace app
