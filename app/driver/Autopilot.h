#pragma once
// The driver's `autopilot on|off`, the condition `autopilot STATE` and `print autopilot`.
namespace app {
class Driver;
void AddAutopilotCommands(Driver& driver);
} // namespace app
