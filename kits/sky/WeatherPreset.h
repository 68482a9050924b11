#pragma once
// One named weather: how much cloud, how thick and what colour the fog, what falls from the sky and how
// much, how much it takes from the daylight and how wet it leaves the ground.
#include <string>

#include "engine/core/Color.h"

namespace kits::sky {

enum class Precipitation { None, Rain, Snow };

struct WeatherPreset {
    std::string name;
    float cloudCover = 0; // 0 clear … 1 overcast
    float fogDensity = 0; // exponential-squared fog per metre; 0 is no fog
    engine::Color fogColor{0.75f, 0.78f, 0.82f, 1};
    Precipitation precipitation = Precipitation::None;
    float precipitationRate = 0; // particles a second around the player
    bool storm = false;          // gusting wind and lightning
    float windSpeed = 0;         // metres a second, blowing the rain and snow sideways
    float lightDimming = 0;      // 0 full daylight … 1 none
    float temperatureOffset = 0; // degrees Celsius against a clear sky
    float wetness = 0;           // how wet the ground gets under it: 0 dry … 1 soaked
};

} // namespace kits::sky
