#include "engine/physics/WheelFrictionCurve.h"

#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    float value;
    if (extremumSlip > 0.0f && s <= extremumSlip) {
        // Steep at the start (so small slips already grip) and flat at the extremum.
        float t = s / extremumSlip;
        value = extremumValue * (1.5f * t - 0.5f * t * t * t);
    } else if (s >= asymptoteSlip || asymptoteSlip <= extremumSlip) {
        value = asymptoteValue;
    } else {
        float u = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * u * u * (3.0f - 2.0f * u);
    }
    return value * stiffness;
}

} // namespace engine
