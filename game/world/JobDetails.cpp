/*
 * Writes a job's reward, cargo and delivery point as JSON, with empty text for nameless values.
 */
#include "game/world/JobDetails.h"

#include <nlohmann/json.hpp>

namespace game {

void JobDetails::Describe(nlohmann::json& out) const {
    out["ThisJobReward"] = ThisJobReward;
    out["ThisJobCargo"] = MemberName(ThisJobCargo).value_or("");
    out["finalPoint"] = MemberName(finalPoint).value_or("");
}

} // namespace game
