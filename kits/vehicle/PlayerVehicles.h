#pragma once
// The active player vehicle of a scene: the one vehicle the player's controls, cameras and the game's
// panels talk to. Registering one makes every other vehicle a non-player.
namespace engine {
class Engine;
}

namespace kits::vehicle {

class VehicleController;
class ChaseCamera;

// Makes `vehicle` the player's; `controllable` lets the player's input reach it; the engine is
// started at once (running, not via the starter) or killed.
void RegisterPlayerVehicle(VehicleController& vehicle, bool controllable, bool engineRunning);
// nullptr when the scene has no registered player vehicle.
VehicleController* ActivePlayerVehicle(const engine::Engine& engine);
// The scene's chase camera; nullptr when there is none.
ChaseCamera* ActivePlayerCamera(const engine::Engine& engine);

} // namespace kits::vehicle
