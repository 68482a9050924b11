#include "game/world/minimap/MiniMapRoute.h"

#include <array>

#include "game/world/Countries.h"
#include "game/world/RoadNetwork.h"

namespace game::minimap {

namespace {
struct MidRoad {
    std::string_view a, b, name;
};

// Named by the minimap's art, not by either country's order: the name fixes which country comes first.
constexpr std::array<MidRoad, roads::kLinkCount> kMidRoads{{
    {"Pakistan", "India", "PakIndiaMidRoad"},
    {"Pakistan", "China", "PakChinaMidRoad"},
    {"Pakistan", "Iran", "IranPakMidRoad"},
    {"India", "China", "ChinaIndiaMidRoad"},
    {"China", "Russia", "ChinaRussiaMidRoad"},
    {"Russia", "Europe", "RussiaEuropeMidRoad"},
    {"Russia", "Turkey", "RussiaTurkeyMidRoad"},
    {"Turkey", "Europe", "EuropeTurkeyMidRoad"},
    {"Turkey", "Egypt", "TurkeyEgyptMidRoad"},
    {"Egypt", "Iran", "IranEgyptMidRoad"},
    {"Egypt", "SaudiArabia", "EgyptSAMidRoad"},
    {"Iran", "SaudiArabia", "IranSAMidRoad"},
}};

std::string shortForm(std::string_view country) {
    return std::string(countries::ShortForm(country).value_or(country));
}

// The catalogue's own string for a country, so views into it outlive the caller's arguments.
std::string_view canonical(std::string_view country) {
    for (std::string_view name : countries::kRecordOrder)
        if (name == country) return name;
    return {};
}

std::string direction(std::string_view from, std::string_view to) {
    return std::string(from) + "To" + std::string(to);
}
} // namespace

std::string InterchangeName(std::string_view country) {
    return "Inter_" + std::string(country == "SaudiArabia" ? "SA" : country);
}

std::string_view MidRoadName(std::string_view a, std::string_view b) {
    for (const MidRoad& road : kMidRoads)
        if ((road.a == a && road.b == b) || (road.a == b && road.b == a)) return road.name;
    return {};
}

std::string LinkArrowsName(std::string_view from, std::string_view to) {
    return shortForm(from) + "To" + shortForm(to) + "Arrows";
}
std::string OutArrowsName(std::string_view country) {
    return shortForm(country) + "OutArrows";
}
std::string InArrowsName(std::string_view country) {
    return shortForm(country) + "InArrows";
}
std::string IconName(std::string_view country) {
    return shortForm(country);
}

RoutePieceNames RoutePieces(std::string_view from, std::string_view to) {
    RoutePieceNames out;
    auto route = roads::RouteCountries(from, to);
    if (route.size() < 2) return out;
    for (auto& country : route)
        country = canonical(country);
    const std::size_t last = route.size() - 1;
    auto& pieces = out.pieces;
    pieces.push_back(IconName(route.front()));
    pieces.push_back(IconName(route.back()));
    for (std::string_view country : route)
        pieces.push_back(InterchangeName(country));
    for (std::size_t i = 0; i < last; ++i)
        pieces.emplace_back(MidRoadName(route.at(i), route.at(i + 1)));
    pieces.push_back(OutArrowsName(route.front()));
    for (std::size_t i = 0; i < last; ++i)
        pieces.push_back(LinkArrowsName(route.at(i), route.at(i + 1)));
    pieces.push_back(InArrowsName(route.back()));

    // Each interchange shows the way through it: from the country before (or itself, at the start) to
    // the country after (or itself, at the destination). A direct link shows one name at both ends.
    for (std::size_t i = 0; i <= last; ++i) {
        std::string_view previous = i > 0 ? route.at(i - 1) : std::string_view{};
        std::string_view next = i < last ? route.at(i + 1) : std::string_view{};
        std::string_view towards = next.empty() ? route.at(i) : next;
        std::string_view coming = previous.empty() ? route.at(i) : previous;
        out.closeups.push_back(
            {route.at(i), InterchangeName(route.at(i)), direction(coming, towards), previous, next});
    }
    return out;
}

} // namespace game::minimap
