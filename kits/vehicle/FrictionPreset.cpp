/*
 * Looks up fixed tyre curve shapes by behaviour type and writes them into a wheel's two friction
 * curves. The same preset then limits the wheel's force application distance, so a caller first
 * gets the preset and applies it only if one came back.
 */
#include "kits/vehicle/FrictionPreset.h"

#include <algorithm>

namespace kits::vehicle {

std::optional<FrictionPreset> FrictionPreset::For(BehaviourType type) {
    switch (type) {
    case BehaviourType::Simulator:
        return FrictionPreset{{0.2f, 1, 0.8f, 0.75f}, {0.25f, 1, 0.5f, 0.75f}, 0, 1};
    case BehaviourType::Racing:
        return FrictionPreset{{0.2f, 1, 0.8f, 0.75f}, {0.3f, 1, 0.25f, 0.75f}, 0.25f, 1};
    case BehaviourType::SemiArcade:
        return FrictionPreset{{0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}, 0.35f, 1};
    case BehaviourType::Drift:
        return FrictionPreset{{0.3f, 1, 0.8f, 1}, {0.3f, 1, 0.5f, 1}, 0.1f, 1};
    case BehaviourType::Fun:
        return FrictionPreset{{0.2f, 2, 2, 2}, {0.25f, 2, 2, 2}, 0.35f, 1};
    case BehaviourType::Custom:
        break;
    }
    return std::nullopt;
}

namespace {
// The array order must match the preset's field comment; stiffness is left alone because ground
// grip is separate from curve shape.
void shape(engine::WheelFrictionCurve& curve, const float (&v)[4]) {
    curve.extremumSlip = v[0];
    curve.extremumValue = v[1];
    curve.asymptoteSlip = v[2];
    curve.asymptoteValue = v[3];
}
} // namespace

void FrictionPreset::ApplyTo(engine::WheelFrictionCurve& forwardCurve,
                             engine::WheelFrictionCurve& sidewaysCurve, engine::WheelCollider& wheel) const {
    shape(forwardCurve, forward);
    shape(sidewaysCurve, sideways);
    // A distance already in range is kept: under Racing 0.1 rises to 0.25, while 0.6 stays.
    wheel.SetForceAppPointDistance(std::clamp(wheel.ForceAppPointDistance(), forceAppMin, forceAppMax));
}

} // namespace kits::vehicle
