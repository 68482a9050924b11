/*
 * Answers which cargo goes with which trailer from one constant table of enum ranges. CargoList
 * expands a range into names, and TrailerForCargo expands the kinds in turn until one holds the
 * cargo, so the answers depend on the table and on the order of JobCargo's members.
 */
#include "game/world/TrailerTable.h"

#include <algorithm>

namespace game {

namespace {
// A cargo inserted into JobCargo between a first and a last joins that trailer's list without any
// change here, and moving a member can shift a range. TimberLogs and JungleWoodLogs stand as both
// ends of their ranges, which makes lists of one cargo.
constexpr std::array<TrailerKind, TrailerTable::kCount> kKinds{{
    {"AnimalTrailer", JobCargo::AyrshireCow, JobCargo::VorderwaldCow},
    {"CageTrailer", JobCargo::Acetylene, JobCargo::WhitePhosphorus},
    {"CarTransportTrailer", JobCargo::CarTransporter1, JobCargo::CarTransporter2},
    {"CisternTrailer", JobCargo::Cement, JobCargo::PlasticGranules},
    {"CloseSmallTrailer", JobCargo::Barley, JobCargo::StoneDust},
    {"CloseTrailer", JobCargo::AirMails, JobCargo::Sugar},
    {"FlatFullOpenTrailer", JobCargo::AppleContainer, JobCargo::SmallCableReels},
    {"FlatOpenArmsTrailer", JobCargo::ConcreteBeams, JobCargo::ParallelStrandLumberWoodBeams},
    {"FlatOpenLongArmsTrailer", JobCargo::TimberLogs, JobCargo::TimberLogs},
    {"FlatOpenTrailer", JobCargo::Bricks, JobCargo::Wheat},
    {"LowBedBlueTrailer", JobCargo::DieselGenerator, JobCargo::ReservoirTank},
    {"LowBedLongTrailer", JobCargo::MedicalScanners, JobCargo::MilitaryTank},
    {"LowBedRustyTrailer", JobCargo::CableReel, JobCargo::FactoryMachine},
    {"LowBedYellowTrailer", JobCargo::BigMotor, JobCargo::Train},
    {"OpenRustyTrailer", JobCargo::Coal, JobCargo::Soil},
    {"Tanker1Trailer", JobCargo::CarbonatedWater, JobCargo::Milk},
    {"Tanker2Trailer", JobCargo::Acid, JobCargo::PotassiumHydroxide},
    {"Tanker3Trailer", JobCargo::Diesel, JobCargo::Petrol},
    {"WoodLogsTrailer", JobCargo::JungleWoodLogs, JobCargo::JungleWoodLogs},
}};
} // namespace

const std::array<TrailerKind, TrailerTable::kCount>& TrailerTable::Kinds() {
    return kKinds;
}

std::vector<std::string_view> TrailerTable::CargoList(const TrailerKind& kind) {
    std::vector<std::string_view> names;
    // Counts in int because an enum class has no increment. The end is inclusive, so equal ends
    // give one name. A number without a member name would make value() throw.
    for (int value = static_cast<int>(kind.first); value <= static_cast<int>(kind.last); ++value)
        names.push_back(MemberName(static_cast<JobCargo>(value)).value());
    return names;
}

std::string TrailerTable::CargoListName(const TrailerKind& kind) {
    return std::string(kind.name) + "Cargos";
}

bool TrailerTable::IsTrailer(std::string_view name) {
    return std::any_of(kKinds.begin(), kKinds.end(),
                       [&](const TrailerKind& kind) { return kind.name == name; });
}

std::optional<std::string_view> TrailerTable::TrailerForCargo(std::string_view cargoName) {
    for (const auto& kind : kKinds) {
        auto list = CargoList(kind);
        // The name returned is a view of a literal in the table, so it stays valid after the
        // temporary list is gone.
        if (std::find(list.begin(), list.end(), cargoName) != list.end()) return kind.name;
    }
    return std::nullopt;
}

} // namespace game
