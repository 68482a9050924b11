#pragma once
// The driver's commands and conditions on the game's own state: gold, the record and the hand-off.
namespace app {
class Driver;
void AddGameCommands(Driver& driver);
} // namespace app
