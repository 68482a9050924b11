#pragma once
// The air temperature the sky reports: a seasonal mean for a warm mid-latitude plain, a daily swing that
// peaks mid-afternoon, and what the weather takes off. Deterministic, so the same sky always reads the
// same.
#include <string>

#include "kits/sky/Season.h"
#include "kits/sky/WeatherPreset.h"

namespace kits::sky {

float TemperatureCelsius(Season season, double hours, const WeatherPreset& weather);
// Whole degrees for display: "4 °C", "-3 °C".
std::string TemperatureText(float celsius);

} // namespace kits::sky
