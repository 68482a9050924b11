#pragma once
// The minimap's city roads, one holder per country; the route component shows the start and the
// destination country's when the trailer is coupled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MiniMapDestinationRoadCity : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    ObjectRef PakDestinationRoads, IndiaDestinationRoads, ChinaDestinationRoads, RussiaDestinationRoads,
        TurkeyDestinationRoads, EuropeDestinationRoads, EgyptDestinationRoads, IranDestinationRoads,
        SADestinationRoads;

    // Two country strings; shows each country's holder whose country is either of them.
    void ActiveCityDestinationRoads(const std::string& From, const std::string& _To);
};

} // namespace game
