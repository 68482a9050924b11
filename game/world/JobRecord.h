#pragma once
// The data every cargo job carries: its reward, its route, its cargo and its starting slot. The
// cargo lists of the 19 trailers are shared by all jobs and live in TrailerTable.
#include <cstdint>
#include <optional>
#include <string>

#include "game/world/FinalPoint.h"
#include "game/world/FromCountry.h"
#include "game/world/JobCargo.h"
#include "game/world/ToCountry.h"
#include "game/world/TruckAndTrailerPosition.h"

namespace game {

struct JobRecord {
    static constexpr std::int32_t kDefaultReward = 900;

    std::int32_t ThisJobReward = kDefaultReward;
    FromCountry fromCountry = FromCountry::Pakistan;
    ToCountry toCountry = ToCountry::Pakistan;
    FinalPoint finalPoint = FinalPoint::PakistanFinalPoint1;
    JobCargo ThisJobCargo = JobCargo::AyrshireCow;
    TruckAndTrailerPosition truckAndTrailerPosition = TruckAndTrailerPosition::G1S1;

    // The trailer that carries this job's cargo; none for a cargo value outside the table, in which
    // case the job starts without a trailer.
    std::optional<std::string> GetThisJobTrailerName() const;
};

} // namespace game
