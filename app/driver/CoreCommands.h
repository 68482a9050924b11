#pragma once
// The driver's commands and conditions that need only the engine core.
namespace app {
class Driver;
void AddCoreCommands(Driver& driver);
} // namespace app
