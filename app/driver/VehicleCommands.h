#pragma once
// The driver's commands and conditions on the player vehicle: `drive`, `engine`, `speed < X`,
// `speed > X` and `coupled`.
namespace app {
class Driver;
void AddVehicleCommands(Driver& driver);
} // namespace app
