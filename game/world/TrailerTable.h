#pragma once
// The 19 trailer kinds and the cargo list each one carries. Every job shares these lists, so they are
// held once here; a trailer's list is a consecutive range of cargo values.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/JobCargo.h"

namespace game {

struct TrailerKind {
    std::string_view name; // also the template name under "Trailers/"
    JobCargo first;
    JobCargo last; // inclusive
};

class TrailerTable {
public:
    static constexpr std::size_t kCount = 19;

    static const std::array<TrailerKind, kCount>& Kinds();
    // The cargo names of a trailer kind in value order.
    static std::vector<std::string_view> CargoList(const TrailerKind& kind);
    // The job record's name for that list, such as "AnimalTrailerCargos".
    static std::string CargoListName(const TrailerKind& kind);
    static bool IsTrailer(std::string_view name);
    // The first trailer whose list holds the cargo name (exact comparison); none when no list does.
    static std::optional<std::string_view> TrailerForCargo(std::string_view cargoName);
};

} // namespace game
