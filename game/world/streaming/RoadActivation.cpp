/*
 * Turns a pair of countries into road names and switches on the matching objects in Roads; nothing
 * here switches a road off, so the roads of successive calls add up.
 */
#include "game/world/streaming/RoadActivation.h"

#include "game/world/RoadNetwork.h"

namespace game {

void RoadActivation::ActivateRoads(std::string FromCountry, std::string ToCountry) {
    auto names = roads::RouteNames(FromCountry, ToCountry);
    if (names.empty()) return;
    TRoads(std::move(names));
}

void RoadActivation::TRoads(std::vector<std::string> road_names) {
    for (const auto& road : Roads)
        for (const auto& name : road_names) {
            // An empty reference is skipped, and roads sharing a name all match.
            engine::Object* object = road.get();
            if (!object || object->Name() != name) continue;
            object->SetActive(true);
            if (object->ChildCount() > 0) object->Child(0).SetActive(true);
        }
}

} // namespace game
