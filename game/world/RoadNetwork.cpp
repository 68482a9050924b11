/*
 * Turns a pair of countries into the countries driven and the road pieces to switch on, by lookup
 * instead of a search. RouteCountries first drops equal or unknown names, then tries a direct
 * link, then the stored routes forwards and backwards. RouteNames expands that result into names,
 * so both functions agree on the path.
 */
#include "game/world/RoadNetwork.h"

#include <algorithm>

#include "game/world/Countries.h"

namespace game::roads {

namespace {
// One route per unordered pair of countries that are not neighbours; the opposite direction drives
// the same countries in reverse. Neighbours drive their link directly.
struct Route {
    std::vector<std::string_view> countries;
};

// Nine countries make 36 unordered pairs; 12 of them are links, which leaves the 24 routes here.
// Each neighbouring pair within a route must itself be in kLinks, or RouteNames would name a piece
// that belongs to no link.
const std::array<Route, 24>& MultiLinkRoutes() {
    static const std::array<Route, 24> routes{{
        {{"Pakistan", "China", "Russia"}},
        {{"Pakistan", "Iran", "Egypt", "Turkey"}},
        {{"Pakistan", "Iran", "SaudiArabia"}},
        {{"Pakistan", "Iran", "Egypt", "Turkey", "Europe"}},
        {{"Pakistan", "Iran", "Egypt"}},
        {{"India", "China", "Russia"}},
        {{"India", "China", "Russia", "Turkey"}},
        {{"India", "Pakistan", "Iran"}},
        {{"India", "Pakistan", "Iran", "SaudiArabia"}},
        {{"India", "China", "Russia", "Europe"}},
        {{"India", "Pakistan", "Iran", "Egypt"}},
        {{"China", "Russia", "Turkey"}},
        {{"China", "Pakistan", "Iran"}},
        {{"China", "Pakistan", "Iran", "SaudiArabia"}},
        {{"China", "Russia", "Europe"}},
        {{"China", "Pakistan", "Iran", "Egypt"}},
        {{"Russia", "Turkey", "Egypt", "Iran"}},
        {{"Russia", "Turkey", "Egypt", "SaudiArabia"}},
        {{"Russia", "Turkey", "Egypt"}},
        {{"Turkey", "Egypt", "Iran"}},
        {{"Turkey", "Egypt", "SaudiArabia"}},
        {{"Iran", "Egypt", "Turkey", "Europe"}},
        {{"SaudiArabia", "Egypt", "Turkey", "Europe"}},
        {{"Europe", "Turkey", "Egypt"}},
    }};
    return routes;
}

bool Joins(const Route& route, std::string_view from, std::string_view to) {
    return route.countries.front() == from && route.countries.back() == to;
}
} // namespace

std::string PieceName(std::string_view from, std::string_view to) {
    std::string name(from);
    name += to;
    return name;
}

bool AreNeighbours(std::string_view a, std::string_view b) {
    return std::any_of(kLinks.begin(), kLinks.end(), [&](const Link& link) {
        return (link.first == a && link.second == b) || (link.first == b && link.second == a);
    });
}

std::vector<std::string_view> RouteCountries(std::string_view from, std::string_view to) {
    if (from == to || !countries::IsCountry(from) || !countries::IsCountry(to)) return {};
    // These views refer to the caller's strings, whereas the table routes refer to literals, so
    // the result must not outlive the arguments.
    if (AreNeighbours(from, to)) return {from, to};
    for (const Route& route : MultiLinkRoutes()) {
        if (Joins(route, from, to)) return route.countries;
        // Egypt to Europe matches the stored Europe, Turkey, Egypt from its far end and comes back
        // as Egypt, Turkey, Europe.
        if (Joins(route, to, from)) return {route.countries.rbegin(), route.countries.rend()};
    }
    return {}; // every pair is in the table; a gap would show in the tests, not as a wrong road
}

std::vector<std::string> RouteNames(std::string_view from, std::string_view to) {
    auto route = RouteCountries(from, to);
    if (route.empty()) return {};
    std::vector<std::string> names{std::string(from), std::string(to)};
    // One pass per link. China to Iran drives China, Pakistan, Iran and gives six names: China,
    // Iran, ChinaPakistan, PakistanChina, PakistanIran, IranPakistan.
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        names.push_back(PieceName(route.at(i), route.at(i + 1)));
        names.push_back(PieceName(route.at(i + 1), route.at(i)));
    }
    return names;
}

} // namespace game::roads
