/*
 * Keeps the player's vehicle as a flag on the controllers themselves, so registering one clears
 * the flag on the others and the lookup returns the first controller that carries it.
 */
#include "kits/vehicle/PlayerVehicles.h"

#include "engine/core/Engine.h"
#include "kits/vehicle/ChaseCamera.h"
#include "kits/vehicle/VehicleController.h"

namespace kits::vehicle {

void RegisterPlayerVehicle(VehicleController& vehicle, bool controllable, bool engineRunning) {
    for (VehicleController* other : vehicle.engine().FindComponents<VehicleController>())
        other->isPlayerVehicle = false;
    // Set after the loop, which may clear this vehicle's own flag too.
    vehicle.isPlayerVehicle = true;
    vehicle.canControl = controllable;
    if (engineRunning)
        vehicle.RunEngineNow();
    else
        vehicle.KillEngine();
}

VehicleController* ActivePlayerVehicle(const engine::Engine& engine) {
    for (VehicleController* v : engine.FindComponents<VehicleController>())
        if (v->isPlayerVehicle) return v;
    return nullptr;
}

ChaseCamera* ActivePlayerCamera(const engine::Engine& engine) {
    return engine.FindComponent<ChaseCamera>();
}

} // namespace kits::vehicle
