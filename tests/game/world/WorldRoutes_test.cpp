// The fixed route table: which roads a job between two countries switches on.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/Countries.h"
#include "game/world/RoadNetwork.h"

namespace game::roads {
namespace {

using Names = std::vector<std::string>;

// Splits on any run of whitespace, so each country must be written as one word: "SaudiArabia" is
// one name, while "Saudi Arabia" would become two.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Every unordered pair with its route, written out independently of the code's table: the twelve
// links driven directly, then the longer routes.
const std::vector<std::string>& RouteLines() {
    // Each pair is written in one direction only, because the test below also checks every line
    // backwards. Twelve direct links and 24 longer routes make 36 lines, hence 72 ordered pairs.
    // Being a function-local static, the list is built once, on the first call.
    static const std::vector<std::string> lines{
        "Pakistan India",
        "Pakistan China",
        "Pakistan Iran",
        "India China",
        "China Russia",
        "Russia Europe",
        "Russia Turkey",
        "Turkey Europe",
        "Turkey Egypt",
        "Egypt Iran",
        "Egypt SaudiArabia",
        "Iran SaudiArabia",
        "Pakistan China Russia",
        "Pakistan Iran Egypt Turkey",
        "Pakistan Iran SaudiArabia",
        "Pakistan Iran Egypt Turkey Europe",
        "Pakistan Iran Egypt",
        "India China Russia",
        "India China Russia Turkey",
        "India Pakistan Iran",
        "India Pakistan Iran SaudiArabia",
        "India China Russia Europe",
        "India Pakistan Iran Egypt",
        "China Russia Turkey",
        "China Pakistan Iran",
        "China Pakistan Iran SaudiArabia",
        "China Russia Europe",
        "China Pakistan Iran Egypt",
        "Russia Turkey Egypt Iran",
        "Russia Turkey Egypt SaudiArabia",
        "Russia Turkey Egypt",
        "Turkey Egypt Iran",
        "Turkey Egypt SaudiArabia",
        "Iran Egypt Turkey Europe",
        "SaudiArabia Egypt Turkey Europe",
        "Europe Turkey Egypt",
    };
    return lines;
}

// Builds the names in the order they are compared: both ends first, then two pieces for every link
// in driving order, the forward one before the backward one. "Pakistan China Russia" gives
// Pakistan, Russia, PakistanChina, ChinaPakistan, ChinaRussia, RussiaChina. The route must not be
// empty, since its front and back are read at once.
Names Expected(const std::vector<std::string>& route) {
    Names names{route.front(), route.back()};
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        names.push_back(route.at(i) + route.at(i + 1));
        names.push_back(route.at(i + 1) + route.at(i));
    }
    return names;
}

TEST(RouteNames, AllSeventyTwoOrderedPairsFollowTheTableInBothDirections) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& line : RouteLines()) {
        auto route = Words(line);
        // The way back must use the same roads, but its list starts from the other end. For "India
        // China Russia" the reversed list is Russia, India, RussiaChina, ChinaRussia, ChinaIndia,
        // IndiaChina.
        auto reversed = std::vector<std::string>(route.rbegin(), route.rend());
        EXPECT_EQ(RouteNames(route.front(), route.back()), Expected(route)) << line;
        EXPECT_EQ(RouteNames(reversed.front(), reversed.back()), Expected(reversed)) << line << " reversed";
        // A set keeps a repeated pair only once, so a line that took the place of another pair
        // would leave fewer than 72 entries.
        seen.insert({route.front(), route.back()});
        seen.insert({route.back(), route.front()});
    }
    // The written-out table itself covers every ordered pair of different countries once.
    EXPECT_EQ(seen.size(), countries::kCount * (countries::kCount - 1));
}

TEST(RouteNames, GivenExamplesExactly) {
    // The longest kind of route: five countries and four links, so 2 + 4 * 2 = 10 names. The
    // comparison is between vectors, so the order counts too.
    EXPECT_EQ(RouteNames("Pakistan", "Europe"),
              (Names{"Pakistan", "Europe", "PakistanIran", "IranPakistan", "IranEgypt", "EgyptIran",
                     "EgyptTurkey", "TurkeyEgypt", "TurkeyEurope", "EuropeTurkey"}));
    EXPECT_EQ(RouteNames("Pakistan", "India"),
              (Names{"Pakistan", "India", "PakistanIndia", "IndiaPakistan"}));
    auto iranEgypt = RouteNames("Iran", "Egypt");
    auto egyptIran = RouteNames("Egypt", "Iran");
    // Compared as sets because the two directions hold the same names in a different order: one
    // list begins with Iran, the other with Egypt.
    EXPECT_EQ(std::set<std::string>(iranEgypt.begin(), iranEgypt.end()),
              std::set<std::string>(egyptIran.begin(), egyptIran.end()));
    auto russiaPakistan = RouteNames("Russia", "Pakistan");
    EXPECT_EQ(std::set<std::string>(russiaPakistan.begin(), russiaPakistan.end()),
              (std::set<std::string>{"Russia", "Pakistan", "ChinaRussia", "RussiaChina", "ChinaPakistan",
                                     "PakistanChina"}));
    // The intermediate country's own roads stay off; the link pieces carry the road through it.
    EXPECT_EQ(std::count(russiaPakistan.begin(), russiaPakistan.end(), "China"), 0);
}

TEST(RouteNames, EqualOrUnknownCountriesHaveNoRoute) {
    // Names must match exactly: a lower-case first letter, a space inside the name or an empty
    // string counts as unknown, whichever end it stands at.
    const std::pair<std::string, std::string> cases[] = {
        {"Pakistan", "Pakistan"},
        {"Europe", "Europe"},
        {"Pakistan", "Atlantis"},
        {"Atlantis", "India"},
        {"", "India"},
        {"pakistan", "India"},
        {"Saudi Arabia", "Iran"},
        {"", ""},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_TRUE(RouteNames(from, to).empty()) << from << " to " << to;
        EXPECT_TRUE(RouteCountries(from, to).empty()) << from << " to " << to;
    }
}

TEST(RouteNames, EveryRouteDrivesOnlyLinksNamesEachRoadOnceAndHasFourToTenNames) {
    for (auto from : countries::kRecordOrder)
        for (auto to : countries::kRecordOrder) {
            if (from == to) continue;
            auto route = RouteCountries(from, to);
            // An assertion, not an expectation, so the test ends at the first pair that has no
            // route.
            ASSERT_GE(route.size(), 2u) << from << " to " << to;
            for (std::size_t i = 0; i + 1 < route.size(); ++i)
                EXPECT_TRUE(AreNeighbours(route.at(i), route.at(i + 1))) << from << " to " << to;
            auto names = RouteNames(from, to);
            // A route of n countries has n - 1 links, which gives 2 + 2 * (n - 1) = 2n names. The
            // bounds of 4 and 10 below therefore mean routes of two to five countries.
            EXPECT_EQ(names.size(), 2 * route.size());
            EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << from << to;
            EXPECT_GE(names.size(), 4u);
            EXPECT_LE(names.size(), 10u);
        }
}

TEST(RoadNetwork, TwelveLinksJoinAllNineCountriesWithTwentyFourDistinctPieces) {
    std::set<std::string> pieces, joined;
    for (const auto& link : kLinks) {
        EXPECT_TRUE(countries::IsCountry(link.first) && countries::IsCountry(link.second));
        // Every link has one piece per direction. If a link were listed twice, even with its ends
        // swapped, the set would hold fewer than 24 names.
        pieces.insert(PieceName(link.first, link.second));
        pieces.insert(PieceName(link.second, link.first));
        joined.insert(std::string(link.first));
        joined.insert(std::string(link.second));
    }
    EXPECT_EQ(pieces.size(), 24u);
    // This counts countries with at least one link; that a route exists between every two of them
    // is checked by the test above.
    EXPECT_EQ(joined.size(), countries::kCount);
    EXPECT_TRUE(AreNeighbours("Iran", "Pakistan"));
    // Being joined by a longer route is not enough: Pakistan reaches Turkey through Iran and
    // Egypt, so the two are not neighbours. Nor is a country its own neighbour.
    EXPECT_FALSE(AreNeighbours("Pakistan", "Turkey"));
    EXPECT_FALSE(AreNeighbours("Pakistan", "Pakistan"));
}

} // namespace
} // namespace game::roads
