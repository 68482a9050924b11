#pragma once
// What the minimap shows for a job between two countries: the names of the prepared pieces to switch
// on (the two countries' icons, an interchange at every country on the route, the mid road of every
// link, the arrows of travel) and the close-up shown inside each interchange. The route is the same
// fixed route the roads are streamed for.
#include <string>
#include <string_view>
#include <vector>

namespace game::minimap {

// One interchange's close-up: the direction of travel through `country`, coming from `previous`
// (empty at the start) and going on to `next` (empty at the destination).
struct CloseUp {
    std::string_view country;
    std::string interchange; // "Inter_" + country, "Inter_SA" for SaudiArabia
    std::string direction;   // "PakistanToIran" …
    std::string_view previous;
    std::string_view next;
};

struct RoutePieceNames {
    std::vector<std::string> pieces; // icons, interchanges, mid roads, arrows, in that order
    std::vector<CloseUp> closeups;   // from the start country to the destination
};

// Empty when the two are equal or not both countries.
RoutePieceNames RoutePieces(std::string_view from, std::string_view to);

// "Inter_" + country, with "Inter_SA" for SaudiArabia.
std::string InterchangeName(std::string_view country);
// The mid road of the link between two neighbours, the same either way round; empty for two
// countries that are not neighbours.
std::string_view MidRoadName(std::string_view a, std::string_view b);
// Short(a) + "To" + short(b) + "Arrows".
std::string LinkArrowsName(std::string_view from, std::string_view to);
std::string OutArrowsName(std::string_view country);
std::string InArrowsName(std::string_view country);
// The icon of a country: its short form.
std::string IconName(std::string_view country);

} // namespace game::minimap
