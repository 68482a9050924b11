/*
 * Matches the two country strings against a fixed table and activates the holders found; unknown
 * names and empty references are skipped.
 */
#include "game/world/minimap/MiniMapDestinationRoadCity.h"

#include <utility>

namespace game {

void MiniMapDestinationRoadCity::ActiveCityDestinationRoads(const std::string& From, const std::string& _To) {
    // The keys are full country names even where the member is shortened: "SaudiArabia" selects
    // SADestinationRoads. Pointers let the table refer to the members without copying them.
    const std::pair<const char*, const ObjectRef*> countries[] = {
        {"Pakistan", &PakDestinationRoads},  {"India", &IndiaDestinationRoads},
        {"China", &ChinaDestinationRoads},   {"Russia", &RussiaDestinationRoads},
        {"Egypt", &EgyptDestinationRoads},   {"Turkey", &TurkeyDestinationRoads},
        {"Europe", &EuropeDestinationRoads}, {"Iran", &IranDestinationRoads},
        {"SaudiArabia", &SADestinationRoads}};
    for (const auto& [country, roads] : countries)
        if (From == country || _To == country)
            if (engine::Object* o = roads->get()) o->SetActive(true);
}

} // namespace game
