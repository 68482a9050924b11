/*
 * Works out the drive torque and braking of a wheel from the vehicle's state and the wheel's
 * ground contact. Nothing is stored here, but traction control and anti-lock braking write their
 * activity flags to the shared vehicle, so those show the last wheel that set them.
 */
#include "kits/vehicle/WheelTorque.h"

#include <algorithm>
#include <cmath>

#include "kits/vehicle/VehicleController.h"

namespace kits::vehicle {

float TractionControlled(VehicleController& vehicle, const engine::WheelCollider& wheel, float torque,
                         float startSlip) {
    if (!vehicle.aids.TCS) return torque;
    engine::WheelHit hit;
    wheel.GetGroundHit(hit);
    if (std::fabs(wheel.Rpm()) < 100.0f) {
        vehicle.aids.TCSAct = false;
        return torque;
    }
    float strength = vehicle.aids.TCSStrength;
    float full = vehicle.maxEngineTorque;
    if (hit.forwardSlip > startSlip) {
        vehicle.aids.TCSAct = true;
        // A torque of 1000 with slip 0.5 and strength 0.4 loses 200 and leaves 800; the cut can't
        // exceed the vehicle's maximum engine torque.
        return torque - std::clamp(torque * hit.forwardSlip * strength, 0.0f, full);
    }
    vehicle.aids.TCSAct = false;
    return torque + std::clamp(torque * hit.forwardSlip * strength, -full, 0.0f);
}

float EngineDriveTorque(const VehicleController& vehicle, float torque, float wheelRPMToSpeed) {
    if (vehicle.Speed() > vehicle.maxspeed || !vehicle.EngineRunning()) torque = 0.0f;
    const auto& curves = vehicle.EngineTorqueCurves();
    float share = 0.0f;
    if (!curves.empty()) {
        // A gear beyond the last curve uses the last one; with no curves at all the share stays 0
        // and so does the torque.
        auto gear = static_cast<std::size_t>(std::clamp(vehicle.CurrentGear(), 0, int(curves.size()) - 1));
        share = curves.at(gear).Evaluate(wheelRPMToSpeed * static_cast<float>(vehicle.Direction()));
    }
    const VehicleInputs& in = vehicle.Inputs();
    // Direction counts twice: at -1 it turns a backward-rolling wheel's negative speed positive
    // for the curve, and here it reverses the torque.
    return torque * (1.0f - in.clutch) * in.boost * in.gas * share * static_cast<float>(vehicle.Direction());
}

float AntiLockBraked(VehicleController& vehicle, const engine::WheelCollider& wheel, float brake) {
    if (vehicle.aids.ABS && vehicle.Inputs().handbrake <= 0.1f) {
        engine::WheelHit hit;
        wheel.GetGroundHit(hit);
        vehicle.aids.ABSAct =
            std::clamp(brake, 0.0f, 1.0f) * std::fabs(hit.forwardSlip) >= vehicle.aids.ABSThreshold;
        if (vehicle.aids.ABSAct) brake = 0.0f;
    }
    return brake;
}

float WheelRpmToSpeed(const engine::WheelCollider& wheel, float scaleY) {
    return wheel.Rpm() * wheel.Radius() / 2.9f * scaleY;
}

} // namespace kits::vehicle
