/*
 * Resolves a country pair to route names, then switches on the matching traffic objects and has
 * their paths spawn cars.
 */
#include "game/world/streaming/TrafficActivation.h"

#include "game/world/RoadNetwork.h"
#include "kits/traffic/TrafficPath.h"

namespace game {

void TrafficActivation::ActivateTraffic(std::string FromCountry, std::string ToCountry) {
    auto names = roads::RouteNames(FromCountry, ToCountry);
    if (names.empty()) return;
    TRoutes(std::move(names));
}

void TrafficActivation::TRoutes(std::vector<std::string> traffic_routes_names) {
    for (const auto& route : TrafficRoutes)
        for (const auto& name : traffic_routes_names) {
            engine::Object* object = route.get();
            if (!object || object->Name() != name) continue;
            // Runs once per matching list entry: a name listed twice would call SpawnCars twice on
            // the same route, so names must be unique.
            object->SetActive(true);
            if (auto* path = object->GetComponent<kits::traffic::TrafficPath>()) path->SpawnCars();
        }
}

} // namespace game
