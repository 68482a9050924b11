#pragma once
// How wet the ground is (0 dry … 1 soaked): it soaks up while rain falls, as much as the rain's
// `wetness`, and dries after it, both in game time. A weather set in the sky's first seconds (the
// scene setting up its sky behind the loading panel) counts as long set, so a drive that starts in
// the rain starts on a wet road.
#include "kits/sky/WeatherPreset.h"

namespace kits::sky {

class GroundWetness {
public:
    float wettingSeconds = 40; // dry to soaked under the heaviest rain
    float dryingSeconds = 150; // soaked to dry once the rain stops
    float settleSeconds = 8;   // of the sky's life, in which the weather counts as long set

    // Moves the wetness on by `gameSeconds` under `weather`.
    void Advance(const WeatherPreset& weather, double gameSeconds);
    float Value() const { return value_; }

private:
    double age_ = 0;
    float value_ = 0;
};

} // namespace kits::sky
