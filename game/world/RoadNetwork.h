#pragma once
// The road network between the nine countries: the twelve links joining neighbours, each made of two
// pieces named by joining the two country strings in either order ("PakistanIran", "IranPakistan"),
// and the fixed route table that says which links a job between two countries drives. The routes are
// authored, not searched: ties and the one longer way (Pakistan to Europe by Iran, Egypt and Turkey)
// are settled by the table.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game::roads {

struct Link {
    std::string_view first;
    std::string_view second;
};

inline constexpr std::size_t kLinkCount = 12;
using Links = std::array<Link, kLinkCount>;

inline constexpr Links kLinks{{{"Pakistan", "India"},
                               {"Pakistan", "China"},
                               {"Pakistan", "Iran"},
                               {"India", "China"},
                               {"China", "Russia"},
                               {"Russia", "Europe"},
                               {"Russia", "Turkey"},
                               {"Turkey", "Europe"},
                               {"Turkey", "Egypt"},
                               {"Egypt", "Iran"},
                               {"Egypt", "SaudiArabia"},
                               {"Iran", "SaudiArabia"}}};

// The piece of a link that starts from `from`: the two strings joined.
std::string PieceName(std::string_view from, std::string_view to);
// True when the two countries are joined by a link (in either order).
bool AreNeighbours(std::string_view a, std::string_view b);
// The countries a job from `from` to `to` passes, both ends included; empty when the two are equal or
// not both countries.
std::vector<std::string_view> RouteCountries(std::string_view from, std::string_view to);
// The roads to switch on for such a job: the two countries, then both pieces of every link in the
// order driven, the piece leaving towards the destination first. Empty when there is no route.
std::vector<std::string> RouteNames(std::string_view from, std::string_view to);

} // namespace game::roads
