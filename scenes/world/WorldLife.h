#pragma once
// The small goings-on of a country's city: a helicopter flying its beat above the town, and street
// lamps that come on a moment after the town wakes round the truck.
namespace engine {
class Engine;
class Object;
} // namespace engine
namespace game {
struct WorldCountry;
struct WorldLayout;
} // namespace game

namespace scenes::world {

// Under `parent` (a country's scenery): "Helicopter" and "StreetLamps" at the country's city.
void AddCityLife(engine::Object& parent, const game::WorldCountry& country);

} // namespace scenes::world

namespace scenes {
// The same for every country of the preview, under "CityLife".
void PlaceWorldLife(engine::Engine& engine, const game::WorldLayout& layout);
} // namespace scenes
