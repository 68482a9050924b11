/*
 * An endless routine alternates two colours on the lamp's material, waiting one phase after each.
 */
#include "game/world/triggers/BlinkRoundLight.h"

namespace game {

void BlinkRoundLight::OnStart() {
    StartRoutine("BlinkCo", BlinkCo());
}

void BlinkRoundLight::paint(engine::Color colour) {
    if (!blinkma) return;
    blinkma->SetColor(engine::Material::kColor, colour);
    // Emission is set along with the base colour, so the glow changes in step with the surface.
    blinkma->SetColor(engine::Material::kEmissionColor, colour);
}

engine::Routine BlinkRoundLight::BlinkCo() {
    for (;;) {
        paint({1, 1, 1, 1});
        co_await engine::WaitSeconds{kPhaseSeconds};
        paint(OffColor);
        co_await engine::WaitSeconds{kPhaseSeconds};
    }
}

} // namespace game
