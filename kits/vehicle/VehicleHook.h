#pragma once
// Where a game adds its own duties to a vehicle: put a component deriving from this on the vehicle's
// object and the controller calls it at these points. The kit knows nothing of what the game does in
// them (fuel gauges, engine lamps, seat belts…). Collisions reach such a component through the
// engine's own OnCollision, as the vehicle's body lives on the same object.
#include "engine/core/Component.h"
#include "kits/vehicle/EngineSound.h"

namespace kits::vehicle {

class VehicleController;

class VehicleHook : public engine::Component {
public:
    // At the vehicle's start, after its wheels are fitted.
    virtual void OnVehicleStart(VehicleController&) {}
    // Every frame and every physics step, after the controller's own work.
    virtual void OnVehicleFrame(VehicleController&) {}
    virtual void OnVehicleStep(VehicleController&) {}
    virtual void OnEngineStartRequested(VehicleController&) {}
    virtual void OnEngineKilled(VehicleController&) {}
    virtual void OnSoundStoppedChanged(VehicleController&, bool /*stopped*/) {}
    // The running engine asked for fuel from an empty tank (the engine has just been killed).
    virtual void OnEmptyTank(VehicleController&) {}
    virtual void OnEngineSound(VehicleController&, const EngineSound&) {}
};

} // namespace kits::vehicle
