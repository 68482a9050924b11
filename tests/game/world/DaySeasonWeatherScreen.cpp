/*
 * Builds a day, season and weather screen for tests, with a pop-up of buttons wired to the system
 * and a separate report panel. The constructor creates the pop-up first and the report after it.
 * Each button is also kept in a map under its name, where it can be looked up. Sound requests from
 * the system and the report go into one shared list instead of being played. The callbacks capture
 * this, so the screen must stay at the same address and outlive every use of them.
 */
#include "tests/game/world/DaySeasonWeatherScreen.h"

namespace test {
namespace {
// Each string serves as the button's name and as the argument of its change call, so renaming one
// alters both.
const char* const kTimesOfDay[] = {"Sunrise", "Noon", "Sunset", "Night"};
const char* const kWeathers[] = {"Clear", "LightClouds", "MediumClouds", "HeavyClouds",
                                 "Foggy", "LightRain",   "HeavyRain",    "RainStorm"};
// Paired by index with the fields array in buildReport, so both must keep the same order.
const char* const kIndicators[] = {"TimeOfDay_Day", "TimeOfDay_Night", "Weather_ClearSky", "Weather_Clouds",
                                   "Weather_Fog",   "Weather_Snow",    "Weather_Rain",     "Weather_Storm",
                                   "Season_Spring", "Season_Summer",   "Season_Winter",    "Season_Autumn"};
} // namespace

DaySeasonWeatherScreen::DaySeasonWeatherScreen() {
    buildPanel();
    buildReport();
}

// The Image is added here because the two tabs fetch it from their button later. Names must be
// unique across the whole screen, since a repeated one would replace the earlier button in the
// map.
engine::Button& DaySeasonWeatherScreen::addButton(engine::Object& parent, const std::string& name) {
    engine::Object& object = engine.CreateObject(name, &parent);
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    buttons[name] = &button;
    return button;
}

// Bound as the scene binds them: each choice button runs its change and the click sound.
void DaySeasonWeatherScreen::buildPanel() {
    system.ChangingTimeOfDayPanel = changingTime;
    system.ChangingWeatherPanel = changingWeather;
    system.TimeOfDayAndWeatherPopUp = popUp;
    system.PlaySoundEffect = [this](std::string_view name) { sounds.emplace_back(name); };
    auto sfx = [this] { system.PlayBtnSfx(); };
    // The lambda copies the pointer, not the loop variable. It stays valid after the loop because
    // it points to a string literal. The buttons enter TimeOfDayBtns in table order, so index 0 is
    // Sunrise and index 3 is Night.
    for (const char* value : kTimesOfDay) {
        auto& button = addButton(popUp, value);
        button.AddBinding("DaySeasonWeatherSystem", "ChangeDayNight", value,
                          [this, value] { system.ChangeDayNight(value); });
        button.AddBinding("DaySeasonWeatherSystem", "PlayBtnSfx", "", sfx);
        system.TimeOfDayBtns.emplace_back(button);
    }
    for (const char* value : kWeathers) {
        auto& button = addButton(popUp, value);
        button.AddBinding("DaySeasonWeatherSystem", "ChangeWeather", value,
                          [this, value] { system.ChangeWeather(value); });
        system.WeatherBtns.emplace_back(button);
    }
    auto& timeTab = addButton(popUp, "TimeOfDayImg");
    timeTab.AddBinding("DaySeasonWeatherSystem", "TimeOfDayImageSet", "",
                       [this] { system.TimeOfDayImageSet(); });
    system.TimeOfDayImg = timeTab.GetComponent<engine::Image>();
    auto& weatherTab = addButton(popUp, "WeatherImg");
    weatherTab.AddBinding("DaySeasonWeatherSystem", "WeatherImageSet", "",
                          [this] { system.WeatherImageSet(); });
    system.WeatherImg = weatherTab.GetComponent<engine::Image>();
    // Placed under the screen and not under the pop-up, so the button that opens the pop-up is not
    // part of it.
    addButton(screen, "OpenTimeAndWeather")
        .AddBinding("DaySeasonWeatherSystem", "OpenClosePopUp", "true",
                    [this] { system.OpenClosePopUp(true); });
    addButton(popUp, "CloseTimeAndWeather")
        .AddBinding("DaySeasonWeatherSystem", "OpenClosePopUp", "false",
                    [this] { system.OpenClosePopUp(false); });
}

void DaySeasonWeatherScreen::buildReport() {
    using R = game::WeatherReport;
    // Pointers to members let one loop fill all twelve fields. Index 5, for example, joins the
    // Weather_Snow field to the object of that name; swapping two entries in only one of the
    // tables would still compile, but mislabel both objects.
    const R::Indicator fields[] = {&R::TimeOfDay_Day,  &R::TimeOfDay_Night, &R::Weather_ClearSky,
                                   &R::Weather_Clouds, &R::Weather_Fog,     &R::Weather_Snow,
                                   &R::Weather_Rain,   &R::Weather_Storm,   &R::Season_Spring,
                                   &R::Season_Summer,  &R::Season_Winter,   &R::Season_Autumn};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        report.*fields[i] = engine.CreateObject(kIndicators[i], &reportPanel);
    report.TemperatureText =
        engine.CreateObject("TemperatureText", &reportPanel).AddComponent<engine::Text>();
    report.PlaySoundEffect = [this](std::string_view name) { sounds.emplace_back(name); };
}

} // namespace test
