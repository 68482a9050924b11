#pragma once
// A tyre's grip as a function of slip: it rises from zero to the extremum, falls to the asymptote
// and stays there. The value is a friction coefficient, scaled by the stiffness.
namespace engine {

struct WheelFrictionCurve {
    float extremumSlip = 0.2f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.75f;
    float stiffness = 1.0f;

    // The curve at |slip|, stiffness included.
    float Evaluate(float slip) const;
};

} // namespace engine
