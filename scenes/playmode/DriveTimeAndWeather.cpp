#include "scenes/playmode/DriveTimeAndWeather.h"

#include "engine/core/Engine.h"
#include "game/drive/PlayController.h"
#include "game/world/DaySeasonWeatherSystem.h"
#include "scenes/weather/TimeAndWeatherPanel.h"

namespace scenes::playmode {

void PlaceTimeAndWeather(engine::Engine& engine, game::PlayController& controller) {
    // On an object of its own that stays active, so its set-up runs while the panel is closed.
    auto& system = engine.CreateObject("DaySeasonWeatherSystem").AddComponent<game::DaySeasonWeatherSystem>();
    controller.WeatherPopUp = weather::BuildTimeAndWeatherPanel(*controller.PlayPanel, &system);
}

} // namespace scenes::playmode
