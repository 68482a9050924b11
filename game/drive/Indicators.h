#pragma once
// The indicator buttons and their tick, shared by the driving screen and the tutorial: pressing a mode
// switches it on, pressing it again switches it off; the tick sounds in the lit half of each blink.
#include "kits/vehicle/VehicleController.h"

namespace engine {
class AudioSource;
}

namespace game::drive {

void ToggleIndicator(kits::vehicle::VehicleController& vehicle, kits::vehicle::IndicatorMode mode);
// Once a frame; `tick` may be absent.
void PlayIndicatorTick(kits::vehicle::VehicleController& vehicle, engine::AudioSource* tick);

} // namespace game::drive
