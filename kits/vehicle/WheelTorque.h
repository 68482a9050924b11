#pragma once
// The drivetrain rules every driven or braked wheel follows, the vehicle's own and a trailer's that
// copies the vehicle's drivetrain: traction control, the engine torque through the gear's curve,
// and anti-lock braking.
#include "engine/physics/WheelCollider.h"

namespace kits::vehicle {

class VehicleController;

// Traction control: with |rpm| ≥ 100, slip over `startSlip` takes torque away, grip gives it back.
float TractionControlled(VehicleController& vehicle, const engine::WheelCollider& wheel, float torque,
                         float startSlip);
// The motor torque the wheel gets from `torque` through clutch, boost, gas and the current gear's
// curve at `wheelRPMToSpeed`; 0 above the top speed or with the engine off.
float EngineDriveTorque(const VehicleController& vehicle, float torque, float wheelRPMToSpeed);
// Anti-lock braking: lets the brake go while the wheel locks under it.
float AntiLockBraked(VehicleController& vehicle, const engine::WheelCollider& wheel, float brake);
// Wheel rpm × radius / 2.9 × the vehicle's height scale: the speed value the torque curves use.
float WheelRpmToSpeed(const engine::WheelCollider& wheel, float scaleY);

} // namespace kits::vehicle
