#pragma once
// The minimap's city roads: for each country a holder (shown when a job starts or ends there) with a
// trigger volume over its city. The volume carries MiniMapDestinationCity: the starting point found
// inside it shows the way from the starting slots to the city's centre, the delivery point the way
// from the centre to the delivery points, each in one of two street layouts.
#include "engine/core/Object.h"
#include "game/world/WorldLayout.h"

namespace scenes::minimap {

// The object with the MiniMapDestinationRoadCity of the nine holders.
engine::Object& BuildCityRoads(engine::Object& parent, const game::WorldLayout& layout);

} // namespace scenes::minimap
