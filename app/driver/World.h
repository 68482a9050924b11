#pragma once
// The driver's commands on the driving world: `teleport NAME`.
namespace app {
class Driver;
void AddWorldCommands(Driver& driver);
} // namespace app
