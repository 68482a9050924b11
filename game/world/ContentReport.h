#pragma once
// The loaded catalogue as one JSON object, printed by `dravenko --content-report`: countries, cargos,
// jobs, trucks, upgrades and distances, and, with the world loaded, the routes between every two countries
// and each link road's figures.
#include <nlohmann/json.hpp>

#include "game/world/ContentCatalogue.h"

namespace game {

nlohmann::json ContentReport(const ContentCatalogue& catalogue);

} // namespace game
