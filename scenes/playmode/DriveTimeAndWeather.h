#pragma once
// The driving screen's time and weather: the system that keeps the player's choice and puts it on
// the sky, and its panel ("WeatherPopUp", with the report), which WEATHER opens.
namespace engine {
class Engine;
}
namespace game {
class PlayController;
}

namespace scenes::playmode {

void PlaceTimeAndWeather(engine::Engine& engine, game::PlayController& controller);

} // namespace scenes::playmode
