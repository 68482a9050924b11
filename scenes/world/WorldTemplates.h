#pragma once
// The driving world's templates, built from the world layout and registered once per engine:
// "GamePlay/Ground" (every country's ground with its trigger volumes and the border greeting),
// "GamePlay/Road" (every country's roads and link piece with what stands on it, all off),
// "GamePlay/<country>" (a country's starting slots), "GamePlay/Traffic" (a traffic route per lane, all
// off), "GamePlay/CountryTraffic" (a city's walkers), "GamePlay/EnvBase" (the roadside scenery
// triggers), "GamePlay/<country>Country" (a country's scenery) and the scenery chunks.
// The driving scene itself holds the delivery points and the distance-cut places (WorldHolders.h).
namespace engine {
class Engine;
}
namespace game {
struct WorldLayout;
}

namespace scenes {

void RegisterWorldTemplates(engine::Engine& engine, const game::WorldLayout& layout);

} // namespace scenes
