#pragma once
// On the traffic root ("GamePlay/Traffic"): switches on the traffic routes of a job's route, named
// like its roads, and has each of them spawn its cars. Several lanes may share a road's name; each
// is switched on and spawned once.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class TrafficActivation : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> TrafficRoutes;

    // As RoadActivation::ActivateRoads, for the traffic of the route.
    void ActivateTraffic(std::string FromCountry, std::string ToCountry);
    void TRoutes(std::vector<std::string> traffic_routes_names);
};

} // namespace game
