/*
 * Turns the light switches, the brake pedal and the indicator timer into objects shown or hidden,
 * worked out afresh on each Update. The vehicle's and the trailer's indicators take the same blink
 * result, so they flash in step; their brake lights have separate switches, but the pedal lights
 * both.
 */
#include "kits/vehicle/VehicleLights.h"

namespace kits::vehicle {

void VehicleLights::show(const LightGroup& group, bool lit) {
    // Empty refs are skipped, and SetActive is called only when the state really changes, as
    // Update comes here for every group.
    for (const auto& light : group)
        if (light && light->ActiveSelf() != lit) light->SetActive(lit);
}

void VehicleLights::SetTrailerLights(engine::Object* brakeHolder, engine::Object* leftHolder,
                                     engine::Object* rightHolder) {
    trailerBrake = {engine::Ref<engine::Object>(brakeHolder)};
    trailerLeftIndicator = {engine::Ref<engine::Object>(leftHolder)};
    trailerRightIndicator = {engine::Ref<engine::Object>(rightHolder)};
    trailerLightsSet = true;
}

void VehicleLights::Update(float frameSeconds, bool braking) {
    // The timer isn't wrapped here: at 0.3 s the lamps are lit, at 0.7 s dark, and they stay dark
    // until it is reset from outside.
    if (indicatorMode != IndicatorMode::Off) indicatorTimer += frameSeconds;
    bool blink = indicatorMode != IndicatorMode::Off && IndicatorLit();
    bool left = blink && (indicatorMode == IndicatorMode::Left || indicatorMode == IndicatorMode::All);
    bool right = blink && (indicatorMode == IndicatorMode::Right || indicatorMode == IndicatorMode::All);
    show(lowBeam, lowBeamOn);
    show(highBeam, highBeamOn);
    show(brake, brakeLightsOn || braking);
    show(leftIndicator, left);
    show(rightIndicator, right);
    if (!trailerLightsSet) return;
    show(trailerBrake, trailerBrakeLightsOn || braking);
    show(trailerLeftIndicator, left);
    show(trailerRightIndicator, right);
}

void VehicleLights::HideAll() {
    for (const LightGroup* g : {&lowBeam, &highBeam, &brake, &leftIndicator, &rightIndicator, &trailerBrake,
                                &trailerLeftIndicator, &trailerRightIndicator})
        show(*g, false);
}

} // namespace kits::vehicle
