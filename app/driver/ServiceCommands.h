#pragma once
// The driver's commands and conditions on the preference store and the platform.
namespace app {
class Driver;
void AddServiceCommands(Driver& driver);
} // namespace app
