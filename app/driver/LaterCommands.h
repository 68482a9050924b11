#pragma once
// Commands and conditions of the driver that parts of the game still to come will bring; until then
// they fail with "not available yet" and say what they are for.
namespace app {
class Driver;
void AddLaterCommands(Driver& driver);
} // namespace app
