/*
 * Builds one table of weathers on first use and hands out references and pointers into it. The
 * table is const once built, so those stay valid and callers can hold on to a preset without
 * copying it.
 */
#include "kits/sky/WeatherPresets.h"

#include <algorithm>

namespace kits::sky {
namespace {
constexpr engine::Color kHaze{0.75f, 0.78f, 0.82f, 1};
constexpr engine::Color kMist{0.68f, 0.70f, 0.72f, 1};
constexpr engine::Color kRainGrey{0.45f, 0.48f, 0.52f, 1};
constexpr engine::Color kStormGrey{0.28f, 0.30f, 0.34f, 1};
constexpr engine::Color kSnowWhite{0.85f, 0.87f, 0.90f, 1};

// Values fill WeatherPreset in the order its fields are declared, so a field added in the middle
// there shifts the columns here. Rows that stop at the temperature keep the default wetness of 0.
std::vector<WeatherPreset> MakePresets() {
    using P = Precipitation;
    // name, cloud, fog, fog colour, falls, rate, storm, wind, dimming, temperature, wet ground
    return {
        {"Clear Sky", 0.0f, 0.0f, kHaze, P::None, 0, false, 1, 0.0f, 0},
        {"Cloudy 1", 0.2f, 0.0005f, kHaze, P::None, 0, false, 2, 0.05f, -1},
        {"Cloudy 2", 0.4f, 0.001f, kHaze, P::None, 0, false, 3, 0.12f, -1.5f},
        {"Cloudy 3", 0.6f, 0.0015f, kMist, P::None, 0, false, 4, 0.22f, -2},
        {"Cloudy 4", 0.85f, 0.002f, kMist, P::None, 0, false, 5, 0.35f, -3},
        {"Foggy 1", 0.7f, 0.02f, kMist, P::None, 0, false, 0.5f, 0.3f, -3},
        {"Light Rain", 0.8f, 0.004f, kRainGrey, P::Rain, 1000, false, 3, 0.4f, -4, 0.6f},
        {"Heavy Rain", 0.95f, 0.008f, kRainGrey, P::Rain, 2800, false, 6, 0.55f, -6, 1.0f},
        {"Light Snow", 0.8f, 0.005f, kSnowWhite, P::Snow, 250, false, 2, 0.35f, -6},
        {"Heavy Snow", 0.95f, 0.012f, kSnowWhite, P::Snow, 900, false, 5, 0.5f, -9},
        {"Storm", 1.0f, 0.01f, kStormGrey, P::Rain, 4500, true, 14, 0.7f, -7, 1.0f},
    };
}
} // namespace

const std::vector<WeatherPreset>& WeatherPresets() {
    // A function-local static is ready whenever the first caller needs it, even during the
    // start-up of another source file.
    static const std::vector<WeatherPreset> presets = MakePresets();
    return presets;
}

const WeatherPreset* FindWeatherPreset(std::string_view name) {
    const auto& all = WeatherPresets();
    auto it = std::find_if(all.begin(), all.end(), [&](const WeatherPreset& p) { return p.name == name; });
    return it == all.end() ? nullptr : &*it;
}

// Relies on the clear sky being the first row; a new Sky starts with whatever stands there.
const WeatherPreset& ClearSkyPreset() {
    return WeatherPresets().front();
}

} // namespace kits::sky
