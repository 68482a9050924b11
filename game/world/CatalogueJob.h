#pragma once
// One job of a country's list: its record and the texts of its menu button.
#include <string>

#include "game/world/JobRecord.h"

namespace game {

struct CatalogueJob {
    JobRecord details;
    std::string title;        // "FRESH FISH TO INDIA"
    std::string fromText;     // start label
    std::string toText;       // destination label
    std::string distanceText; // the distance table's text for the route
};

} // namespace game
