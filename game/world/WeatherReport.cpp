/*
 * Fills a weather panel from the sky component. Blank switches the listed indicators off and
 * resets the temperature; Refresh switches on those that match the current time, weather and
 * season. Refresh does not switch anything off, so Blank has to run between two readings, or an
 * old indicator stays lit beside the new one.
 */
#include "game/world/WeatherReport.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "kits/sky/Sky.h"

namespace game {
namespace {
constexpr double kDayStarts = 6.0;
constexpr double kDayEnds = 18.0;
constexpr const char* kNoReading = "--";

using Indicator = WeatherReport::Indicator;

// Blank clears just what is listed here, so an indicator that show can switch on must be in this
// array too.
constexpr Indicator kAllIndicators[] = {
    &WeatherReport::TimeOfDay_Day,  &WeatherReport::TimeOfDay_Night, &WeatherReport::Weather_ClearSky,
    &WeatherReport::Weather_Clouds, &WeatherReport::Weather_Fog,     &WeatherReport::Weather_Snow,
    &WeatherReport::Weather_Rain,   &WeatherReport::Weather_Storm,   &WeatherReport::Season_Spring,
    &WeatherReport::Season_Summer,  &WeatherReport::Season_Winter,   &WeatherReport::Season_Autumn,
};

struct WeatherIndicator {
    std::string_view preset;
    Indicator indicator;
};
// Maps the sky's preset names to indicators by exact text. Several presets share one, such as
// "Cloudy 1" to "Cloudy 4", and a name that is not listed lights no weather indicator.
constexpr WeatherIndicator kWeatherIndicators[] = {
    {"Clear Sky", &WeatherReport::Weather_ClearSky}, {"Cloudy 1", &WeatherReport::Weather_Clouds},
    {"Cloudy 2", &WeatherReport::Weather_Clouds},    {"Cloudy 3", &WeatherReport::Weather_Clouds},
    {"Cloudy 4", &WeatherReport::Weather_Clouds},    {"Foggy 1", &WeatherReport::Weather_Fog},
    {"Heavy Rain", &WeatherReport::Weather_Rain},    {"Light Rain", &WeatherReport::Weather_Rain},
    {"Heavy Snow", &WeatherReport::Weather_Snow},    {"Light Snow", &WeatherReport::Weather_Snow},
    {"Storm", &WeatherReport::Weather_Storm},
};

Indicator SeasonIndicator(kits::sky::Season season) {
    switch (season) {
    case kits::sky::Season::Spring:
        return &WeatherReport::Season_Spring;
    case kits::sky::Season::Summer:
        return &WeatherReport::Season_Summer;
    case kits::sky::Season::Autumn:
        return &WeatherReport::Season_Autumn;
    case kits::sky::Season::Winter:
        return &WeatherReport::Season_Winter;
    }
    // Reached for a value outside the four seasons; show ignores the null pointer.
    return nullptr;
}
} // namespace

void WeatherReport::Blank() {
    for (Indicator indicator : kAllIndicators)
        if (engine::Object* o = (this->*indicator).get()) o->SetActive(false);
    if (engine::Text* text = TemperatureText.get()) text->text = kNoReading;
}

void WeatherReport::Refresh() {
    // Played before the sky is looked up, so the sound comes even when there is no sky and the
    // panel stays as it was.
    if (PlaySoundEffect) PlaySoundEffect("Transition");
    const kits::sky::Sky* sky = engine().FindComponent<kits::sky::Sky>();
    if (!sky) return;
    double hours = sky->TimeOfDay();
    // Both ends belong to the day: 6.0 and 18.0 show day, 5.9 and 18.1 show night.
    show(hours >= kDayStarts && hours <= kDayEnds ? &WeatherReport::TimeOfDay_Day
                                                  : &WeatherReport::TimeOfDay_Night);
    const std::string& preset = sky->CurrentWeather().name;
    auto weather = std::find_if(std::begin(kWeatherIndicators), std::end(kWeatherIndicators),
                                [&](const WeatherIndicator& w) { return w.preset == preset; });
    if (weather != std::end(kWeatherIndicators)) show(weather->indicator);
    show(SeasonIndicator(sky->CurrentSeason()));
    if (engine::Text* text = TemperatureText.get()) text->text = sky->CurrentTemperatureText();
}

void WeatherReport::show(Indicator indicator) const {
    if (!indicator) return;
    if (engine::Object* o = (this->*indicator).get()) o->SetActive(true);
}

} // namespace game
