#include "game/drive/Indicators.h"

#include "engine/audio/AudioSource.h"

namespace game::drive {
namespace {
constexpr float kTickStopSeconds = 0.5f;   // the tick is silent for the dark half of each blink
constexpr float kTickStartSeconds = 0.05f; // it starts only at the very beginning of the lit half
constexpr float kBlinkSeconds = 1;
} // namespace

using kits::vehicle::IndicatorMode;

void ToggleIndicator(kits::vehicle::VehicleController& vehicle, IndicatorMode mode) {
    auto& current = vehicle.lights.indicatorMode;
    current = current == mode ? IndicatorMode::Off : mode;
}

void PlayIndicatorTick(kits::vehicle::VehicleController& vehicle, engine::AudioSource* tick) {
    float& timer = vehicle.lights.indicatorTimer;
    if (vehicle.lights.indicatorMode == IndicatorMode::Off) {
        timer = 0;
        if (tick && tick->IsPlaying()) tick->Stop();
        return;
    }
    if (tick) {
        if (timer >= kTickStopSeconds) {
            if (tick->IsPlaying()) tick->Stop();
        } else if (!tick->IsPlaying() && timer <= kTickStartSeconds) {
            tick->Play();
        }
    }
    if (timer >= kBlinkSeconds) timer = 0;
}

} // namespace game::drive
