#include "kits/sky/GroundWetness.h"

#include <algorithm>

namespace kits::sky {

void GroundWetness::Advance(const WeatherPreset& weather, double gameSeconds) {
    float target = std::clamp(weather.wetness, 0.0f, 1.0f);
    age_ += std::max(gameSeconds, 0.0);
    if (age_ <= settleSeconds) {
        value_ = target;
        return;
    }
    // Evenly, so a shower soaks the road in its own time and a dry spell takes longer to show.
    bool wetting = target > value_;
    float seconds = std::max(wetting ? wettingSeconds : dryingSeconds, 0.001f);
    float step = float(std::max(gameSeconds, 0.0)) / seconds;
    value_ = wetting ? std::min(value_ + step, target) : std::max(value_ - step, target);
}

} // namespace kits::sky
