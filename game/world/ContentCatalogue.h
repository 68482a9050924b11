#pragma once
// Everything loaded from content/ at start-up: the jobs of every country, the garage's trucks and the
// upgrade items and prices.
#include <array>
#include <string_view>
#include <vector>

#include <optional>

#include "game/world/CatalogueJob.h"
#include "game/world/Countries.h"
#include "game/world/TruckData.h"
#include "game/world/UpgradeCatalogue.h"
#include "game/world/WorldLayout.h"

namespace game {

struct ContentCatalogue {
    std::array<std::vector<CatalogueJob>, countries::kCount> jobs; // record order
    std::vector<TruckData> trucks;
    UpgradeCatalogue upgrades;
    // The nine countries and their links; loaded by start-up next to the rest.
    std::optional<WorldLayout> world;

    // A country's jobs; nullptr for a name that is not a country.
    const std::vector<CatalogueJob>* JobsOf(std::string_view country) const;
    // Job `index` of a country; nullptr when there is no such job.
    const CatalogueJob* Job(std::string_view country, int index) const;
};

} // namespace game
