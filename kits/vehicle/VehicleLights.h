#pragma once
// The vehicle's light groups — low and high beams, brake lights, indicators — and the trailer's brake
// lights and indicators once a trailer hands them over. A group is a list of objects shown while it
// is lit. Indicators blink on their timer: lit for the first half of each second.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "kits/vehicle/VehicleTypes.h"

namespace kits::vehicle {

using LightGroup = std::vector<engine::Ref<engine::Object>>;

class VehicleLights {
public:
    LightGroup lowBeam, highBeam, brake, leftIndicator, rightIndicator;
    LightGroup trailerBrake, trailerLeftIndicator, trailerRightIndicator;

    bool lowBeamOn = false;
    bool highBeamOn = false;
    bool brakeLightsOn = false;        // switched by the game (hand brake)
    bool trailerBrakeLightsOn = false; // switched by the game (hand brake)
    bool trailerLightsSet = false;
    IndicatorMode indicatorMode = IndicatorMode::Off;
    float indicatorTimer = 0; // seconds; grows by the frame time, the game resets it

    // Takes a trailer's brake light and indicator holders into the switching.
    void SetTrailerLights(engine::Object* brakeHolder, engine::Object* leftHolder,
                          engine::Object* rightHolder);
    // Advances the indicator timer and shows each group as it is lit; `braking` lights the brake
    // lights as the pedal does.
    void Update(float frameSeconds, bool braking);
    bool IndicatorLit() const { return indicatorTimer < 0.5f; }
    void HideAll();

private:
    static void show(const LightGroup& group, bool lit);
};

} // namespace kits::vehicle
