#pragma once
// The tyre curves each behaviour type gives a wheel, and how far up the wheel's force application
// point may sit (a high point keeps arcade vehicles from rolling over).
#include <optional>

#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/VehicleTypes.h"

namespace kits::vehicle {

struct FrictionPreset {
    // extremum slip, extremum value, asymptote slip, asymptote value
    float forward[4];
    float sideways[4];
    float forceAppMin, forceAppMax;

    // Nothing for Custom, which keeps the authored curves.
    static std::optional<FrictionPreset> For(BehaviourType type);
    // Sets the curves' shape (their stiffness is kept) and clamps the force application distance.
    void ApplyTo(engine::WheelFrictionCurve& forwardCurve, engine::WheelFrictionCurve& sidewaysCurve,
                 engine::WheelCollider& wheel) const;
};

} // namespace kits::vehicle
