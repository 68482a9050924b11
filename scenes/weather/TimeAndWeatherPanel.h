#pragma once
// The driving screen's "WeatherPopUp": the report of the sky (day or night, weather, season,
// temperature) and, when a time and weather system is given, the choice of time of day and weather
// with the covers shown while a change lands. The driving scene builds it whole; the tutorial, which
// only shows what the control does, builds the report alone.
namespace engine {
class Object;
}
namespace game {
class DaySeasonWeatherSystem;
}

namespace scenes::weather {

// Builds the panel (inactive) under `parent` and returns it. With `system`, its fields are filled and
// the panel's buttons call it; without, the close button simply hides the panel.
engine::Object& BuildTimeAndWeatherPanel(engine::Object& parent, game::DaySeasonWeatherSystem* system);

} // namespace scenes::weather
