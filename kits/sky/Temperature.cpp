#include "kits/sky/Temperature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace kits::sky {
namespace {
struct Climate {
    float mean;  // °C
    float swing; // half the difference between the warmest and coldest hour
};

Climate ClimateOf(Season season) {
    switch (season) {
    case Season::Spring:
        return {20, 7};
    case Season::Summer:
        return {31, 6};
    case Season::Autumn:
        return {21, 6};
    case Season::Winter:
        return {8, 5};
    }
    return {8, 5};
}

constexpr double kWarmestHour = 15;
constexpr float kSnowCeiling = 2; // snow falls only when the air would be near freezing anyway
} // namespace

float TemperatureCelsius(Season season, double hours, const WeatherPreset& weather) {
    Climate c = ClimateOf(season);
    float daily = c.swing * float(std::cos(2 * std::numbers::pi * (hours - kWarmestHour) / 24));
    // Clouds keep the nights warmer and the days cooler: the swing shrinks with cover.
    float air = c.mean + daily * (1 - 0.5f * weather.cloudCover);
    if (weather.precipitation == Precipitation::Snow) air = std::min(air, kSnowCeiling);
    return air + weather.temperatureOffset;
}

std::string TemperatureText(float celsius) {
    return fmt::format("{} °C", std::lround(celsius));
}

} // namespace kits::sky
