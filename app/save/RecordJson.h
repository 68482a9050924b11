#pragma once
// The game record as JSON for the record tool: one key per member in stored order; null for a null
// string or array; pictures as base64 text, or in the brief form as {"bytes": N, "sha256": "…"}.
#include <nlohmann/json.hpp>

#include "game/state/DravenkoGameData.h"

namespace app::save {

enum class PictureForm { Base64, Digest };

nlohmann::ordered_json RecordToJson(const game::DravenkoGameData& record, PictureForm pictures);
// Every member must be present with its type; throws std::invalid_argument naming the member.
game::DravenkoGameData RecordFromJson(const nlohmann::json& json);

} // namespace app::save
