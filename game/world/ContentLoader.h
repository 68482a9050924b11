#pragma once
// Loads and checks the authored content (content/jobs.json, trucks.json, upgrades.json). Any fault
// throws a ContentError naming file, entry and field; the game does not start on broken content.
#include <array>
#include <string_view>
#include <vector>

#include "engine/files/AssetReader.h"
#include "game/world/ContentCatalogue.h"

namespace game {

inline constexpr std::size_t kTruckCount = 15;

// Each parser takes the text of its file.
std::array<std::vector<CatalogueJob>, countries::kCount> ParseJobs(std::string_view text);
std::vector<TruckData> ParseTrucks(std::string_view text);
UpgradeCatalogue ParseUpgrades(std::string_view text);

ContentCatalogue LoadContent(const engine::files::AssetReader& reader);

} // namespace game
