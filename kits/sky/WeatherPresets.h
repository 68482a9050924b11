#pragma once
// The sky's catalogue of weathers: "Clear Sky", "Cloudy 1" to "Cloudy 4", "Foggy 1", "Light Rain",
// "Heavy Rain", "Light Snow", "Heavy Snow" and "Storm".
#include <string_view>
#include <vector>

#include "kits/sky/WeatherPreset.h"

namespace kits::sky {

const std::vector<WeatherPreset>& WeatherPresets();
// The preset with exactly that name, or nullptr.
const WeatherPreset* FindWeatherPreset(std::string_view name);
const WeatherPreset& ClearSkyPreset();

} // namespace kits::sky
