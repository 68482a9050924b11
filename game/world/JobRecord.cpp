/*
 * Finds a job's trailer by turning the cargo value into its name and looking that up in
 * TrailerTable.
 */
#include "game/world/JobRecord.h"

#include "game/world/TrailerTable.h"

namespace game {

std::optional<std::string> JobRecord::GetThisJobTrailerName() const {
    auto cargo = MemberName(ThisJobCargo);
    if (!cargo) return std::nullopt;
    auto trailer = TrailerTable::TrailerForCargo(*cargo);
    if (!trailer) return std::nullopt;
    return std::string(*trailer);
}

} // namespace game
