#pragma once
// One wheel of a vehicle: the engine wheel collider, the visible wheel it turns, and what the
// drivetrain does with it.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"

namespace kits::vehicle {

struct VehicleWheel {
    engine::Ref<engine::WheelCollider> collider;
    engine::Ref<engine::Object> model;
    // Used for the extra rear wheels; the four main wheels follow the wheel-drive type.
    bool applyEngineTorque = false;
    bool applyBrake = true;
    bool applyHandbrake = true;
    // Kept by the controller.
    int lastSkidmark = -1;
    float totalSlip = 0;
    int groundIndex = 0; // the ground-material entry under the wheel at the last step
    bool grounded = false;

    engine::WheelCollider* Get() const { return collider.get(); }
};

// How the vehicle's wheel colliders are made from the wheel models.
struct WheelSetup {
    float radius = 0.52f;
    float suspensionDistance = 0.25f;
    float targetPosition = 0.5f;
    float springPerShare = 16.0f; // spring rate: the wheel's share of weight per 1/springPerShare m
    float dampingRatio = 0.6f;
    float forceAppPointDistance = 0.1f;
    float wheelMass = 150.0f; // kg, unless the settings ask for fixed wheel colliders
};

} // namespace kits::vehicle
